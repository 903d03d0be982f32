// Time of the login check: the service password typed in the login window checked against a
// record made with the rounds a new password gets. Prints the median of repeated checks; not a
// test.

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "settings/servicepassword.h"

int main()
{
    using quillon::ServicePassword;
    const QString password = QStringLiteral("604817");
    const QString record = ServicePassword::makeRecord(password);
    constexpr int kRuns = 7;
    std::vector<double> millis;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        if (!ServicePassword::matchesRecord(password, record))
            return 1;
        millis.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(millis.begin(), millis.end());
    const double median = millis[kRuns / 2];
    std::printf("service password check, %u rounds: median %.0f ms, min %.0f ms, max %.0f ms over %d runs\n",
                ServicePassword::kIterations, median, millis.front(), millis.back(), kRuns);
    std::printf("BENCH service password check|%.0f|ms|<= 1100|1000\n", median);
    std::printf("BENCH PBKDF2-HMAC-SHA256 rounds per second|%.0f|1/s|-|-\n",
                ServicePassword::kIterations / millis.front() * 1000.0);
    return 0;
}

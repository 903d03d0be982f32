// Runs every benchmark program named in a list (build/benchmarks.txt, one path a line) and prints
// one table of their figures. A benchmark prints each figure on a line of its own:
//
//   BENCH <figure>|<value>|<unit>|<goal or ->|<reference value or ->
//
// Other lines are for a person and are passed through. Where a figure has a reference, the ratio
// value / reference is shown and the goal ("<= 1.10") applies to the ratio; otherwise the goal
// applies to the value itself.
//   benchtable LIST

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#define popen _popen
#define pclose _pclose
#endif

namespace {

struct Figure {
    std::string program;
    std::string name, value, unit, goal, reference;
};

std::vector<std::string> split(const std::string &line, char separator)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, separator))
        fields.push_back(field);
    return fields;
}

bool number(const std::string &text, double *value)
{
    char *end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

std::string baseName(const std::string &path)
{
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(".exe");
    return dot != std::string::npos && dot + 4 == name.size() ? name.substr(0, dot) : name;
}

// "<= 1.10" and the like, against `measured`: "yes", "no", or "" when there is no goal.
std::string goalMet(const std::string &goal, double measured)
{
    std::string op;
    std::size_t i = 0;
    while (i < goal.size() && (goal[i] == '<' || goal[i] == '>' || goal[i] == '='))
        op += goal[i++];
    double limit = 0;
    std::string rest = goal.substr(i);
    rest.erase(0, rest.find_first_not_of(' '));
    if (op.empty() || !number(rest, &limit))
        return "";
    bool met = false;
    if (op == "<=")
        met = measured <= limit;
    else if (op == "<")
        met = measured < limit;
    else if (op == ">=")
        met = measured >= limit;
    else if (op == ">")
        met = measured > limit;
    else
        return "";
    return met ? "yes" : "no";
}

// Column widths count characters, not bytes (figures may hold UTF-8).
std::size_t characters(const std::string &text)
{
    std::size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

std::string pad(const std::string &text, std::size_t width)
{
    const std::size_t count = characters(text);
    return count >= width ? text + " " : text + std::string(width - count, ' ');
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: benchtable LIST\n");
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::fprintf(stderr, "benchtable: cannot read %s\n", argv[1]);
        return 2;
    }
    std::vector<Figure> figures;
    std::vector<std::string> failed;
    std::string program;
    while (std::getline(list, program)) {
        if (!program.empty() && program.back() == '\r')
            program.pop_back();
        if (program.empty())
            continue;
        const std::string name = baseName(program);
        std::printf("== %s\n", name.c_str());
        std::fflush(stdout);
        FILE *output = popen(("\"" + program + "\"").c_str(), "r");
        if (!output) {
            failed.push_back(name);
            continue;
        }
        char buffer[4096];
        std::string line;
        while (std::fgets(buffer, sizeof buffer, output)) {
            line += buffer;
            if (line.empty() || line.back() != '\n')
                continue;
            line.pop_back();
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.rfind("BENCH ", 0) == 0) {
                std::vector<std::string> fields = split(line.substr(6), '|');
                fields.resize(5);
                figures.push_back({name, fields[0], fields[1], fields[2], fields[3], fields[4]});
            }
            std::printf("   %s\n", line.c_str());
            std::fflush(stdout);
            line.clear();
        }
        if (pclose(output) != 0)
            failed.push_back(name);
    }

    // The figure column is as wide as the longest name.
    std::size_t nameWidth = 20;
    for (const Figure &f : figures)
        nameWidth = std::max(nameWidth, characters(f.name) + 1);
    std::printf("\n%s%s%s%s%s%s%s\n", pad("figure", nameWidth).c_str(), pad("value", 12).c_str(), pad("unit", 6).c_str(),
                pad("reference", 11).c_str(), pad("ratio", 8).c_str(), pad("goal", 9).c_str(), "met");
    for (const Figure &f : figures) {
        double value = 0, reference = 0;
        std::string ratio = "-", met;
        if (number(f.value, &value) && number(f.reference, &reference) && reference > 0) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", value / reference);
            ratio = text;
            met = goalMet(f.goal, value / reference);
        } else if (number(f.value, &value)) {
            met = goalMet(f.goal, value);
        }
        std::printf("%s%s%s%s%s%s%s\n", pad(f.name, nameWidth).c_str(), pad(f.value, 12).c_str(), pad(f.unit, 6).c_str(),
                    pad(f.reference.empty() ? "-" : f.reference, 11).c_str(), pad(ratio, 8).c_str(),
                    pad(f.goal.empty() ? "-" : f.goal, 9).c_str(), met.empty() ? "-" : met.c_str());
    }
    for (const std::string &name : failed)
        std::printf("%s failed\n", name.c_str());
    return failed.empty() ? 0 : 1;
}

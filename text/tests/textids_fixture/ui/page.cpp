// Fixture for CheckTextIds.cmake: text ids given as numbers, among numbers that are no text ids.

constexpr int kTwipsPerInch = 1440;  // a table id, but not a text
constexpr int kBackupsTitleText = 9320;
constexpr int kColumnsCaption = 1716;

void page()
{
    m_clock->setInterval(1000);
    constexpr int kEdits = 1000;
    setWindowTitle(UiText(text::Ok));
    m_ok->setText(UiText(1102));
    m_cancel->setText(QString::fromStdString(Text(1103)));
    const QString size = QString::number(2048);
}

/*
 * Converts between DTMF symbols and the one-byte codes of stored codes, and between a code string
 * and a fixed run of bytes padded with kNoDtmfDigit.
 */
#include "ui/signalling/dtmfdigit.h"

namespace quillon {

int DtmfDigit(QChar symbol)
{
    const ushort c = symbol.unicode();
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'D')
        return c - 'A' + 0x0A;
    if (c == '*')
        return 0x0E;
    if (c == '#')
        return 0x0F;
    return -1;
}

QString DtmfDigitText(std::uint8_t byte)
{
    switch (byte) {
    case kNoDtmfDigit:
        return {};
    case 0x0E:
        return QStringLiteral("*");
    case 0x0F:
        return QStringLiteral("#");
    default:
        return QString::number(byte, 16).toUpper();
    }
}

QString ReadDtmfCode(const MemoryImage &image, int address, int length)
{
    QString code;
    // Empty positions add nothing, so bytes 01 FF 02 read as "12".
    for (int i = 0; i < length; ++i)
        code += DtmfDigitText(image.byte(address + i));
    return code;
}

void WriteDtmfCode(MemoryImage &image, int address, int length, const QString &code)
{
    int position = 0;
    for (QChar c : code) {
        const int digit = DtmfDigit(c);
        // Skipped without using a position: with length 4, "1x*" stores 01 0E FF FF.
        if (digit < 0)
            continue;
        if (position == length)
            break;
        image.setByte(address + position++, static_cast<std::uint8_t>(digit));
    }
    for (; position < length; ++position)
        image.setByte(address + position, kNoDtmfDigit);
}

} // namespace quillon

#include "files/csvtext.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

#include "files/csv.h"

namespace quillon {
namespace {

// Where `text` holds the first character that stands for bytes a decoder could not take: U+FFFD
// or a surrogate without its partner; -1 when there is none.
qsizetype firstUndecoded(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QChar::ReplacementCharacter || c.isLowSurrogate())
            return i;
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return i;
            ++i;
        }
    }
    return -1;
}

// The decoded text, or nullopt when `decoder` met a byte sequence it cannot decode; `badLine`
// then receives the line where that happened. The decoder must be stateless: a stateful one keeps
// an incomplete character at the end (an odd byte of UTF-16, a lone lead byte) for a next call
// and drops it without an error.
std::optional<std::string> decoded(QStringDecoder &decoder, const QByteArray &bytes, int *badLine)
{
    const QString text = decoder.decode(bytes);
    const qsizetype bad = firstUndecoded(text);
    if (!decoder.hasError() && bad < 0)
        return text.toStdString();
    if (badLine)
        *badLine = 1 + static_cast<int>(text.left(bad < 0 ? text.size() : bad).count(QLatin1Char('\n')));
    return std::nullopt;
}

} // namespace

CsvText DecodeCsvText(const Bytes &bytes)
{
    const QByteArray raw(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    CsvText result;
    // A byte-order mark says the encoding; the UTF-8 one is left for the CSV reader.
    if (raw.startsWith("\xFF\xFE") || raw.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(raw.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        if (const auto text = decoded(decoder, raw.mid(2), &result.undecodableLine))
            result.utf8 = *text;
        return result;
    }
    result.utf8.assign(raw.constData(), static_cast<std::size_t>(raw.size()));
    const int firstBadLine = FirstNonUtf8Line(result.utf8);
    if (firstBadLine == 0)
        return result;

    // When nothing takes every byte, the line named is the furthest any decoding reached: a GBK
    // file with one bad byte is told at that byte, not at its first Chinese character.
    int badLine = firstBadLine;
    QStringDecoder system(QStringConverter::System, QStringConverter::Flag::Stateless);
    QStringDecoder chinese("GB18030", QStringConverter::Flag::Stateless);
    for (QStringDecoder *decoder : {&system, &chinese}) {
        if (!decoder->isValid() || QByteArray(decoder->name()).compare("UTF-8", Qt::CaseInsensitive) == 0)
            continue;
        int line = 0;
        if (const auto text = decoded(*decoder, raw, &line)) {
            result.utf8 = *text;
            return result;
        }
        badLine = std::max(badLine, line);
    }
    result.utf8.clear();
    result.undecodableLine = badLine;
    return result;
}

} // namespace quillon

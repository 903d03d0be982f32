#include "settings/secretwipe.h"


namespace quillon {

void WipeMemory(void *data, std::size_t size)
{
    // Stores through a volatile pointer are not dropped as dead, even when the memory is freed
    // right after.
    volatile unsigned char *bytes = static_cast<volatile unsigned char *>(data);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = 0;
}

void WipeText(QString &text)
{
    if (!text.isDetached()) {
        text = QString();
        return;
    }
    WipeMemory(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
    text.resize(0);
}

void WipeBytes(QByteArray &bytes)
{
    if (!bytes.isDetached()) {
        bytes = QByteArray();
        return;
    }
    WipeMemory(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.resize(0);
}

} // namespace quillon

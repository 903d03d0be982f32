#include "settings/secretwipe.h"

#include <openssl/crypto.h>

namespace quillon {

void WipeMemory(void *data, std::size_t size)
{
    if (data && size > 0)
        OPENSSL_cleanse(data, size);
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

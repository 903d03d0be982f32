#include "link/writeverify.h"

#include <algorithm>

namespace quillon::WriteVerify {

LinkOptions ReadBackOptions()
{
    LinkOptions options = LinkOptions::Clone();
    options.lastReadRow = options.lastWriteRow;
    return options;
}

std::vector<int> DifferingRows(const MemoryImage::Bytes &sent, const MemoryImage::Bytes &readBack)
{
    std::vector<int> rows;
    for (int row = 0; row <= LinkOptions::Clone().lastWriteRow; ++row) {
        const auto first = static_cast<std::size_t>(row * MemoryImage::kRowSize);
        if (!std::equal(sent.begin() + first, sent.begin() + first + MemoryImage::kRowSize, readBack.begin() + first))
            rows.push_back(row);
    }
    return rows;
}

} // namespace quillon::WriteVerify

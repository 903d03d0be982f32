#include "text/stringtable.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace quillon {

/// The bytes of strings.tsv, generated at build time.
std::string EmbeddedStringTable();

namespace {

// The product's texts, and after them texts of our own for situations it never reported.
constexpr int kFirstBaseId = 1000;
constexpr int kLastBaseId = 1726;
constexpr int kFirstOwnId = 9000;
constexpr int kLastOwnId = 10999;
constexpr std::size_t kProductSlots = kLastBaseId - kFirstBaseId + 1;
constexpr std::size_t kSlots = kProductSlots + (kLastOwnId - kFirstOwnId + 1);

/// The slot of a base id, or kSlots for an id outside both ranges.
std::size_t slotOf(int baseId)
{
    if (baseId >= kFirstBaseId && baseId <= kLastBaseId)
        return static_cast<std::size_t>(baseId - kFirstBaseId);
    if (baseId >= kFirstOwnId && baseId <= kLastOwnId)
        return kProductSlots + static_cast<std::size_t>(baseId - kFirstOwnId);
    return kSlots;
}

int baseIdOf(std::size_t slot)
{
    return slot < kProductSlots ? kFirstBaseId + static_cast<int>(slot)
                                : kFirstOwnId + static_cast<int>(slot - kProductSlots);
}

std::atomic<int> g_languageIndex{kEnglish};

const std::string &emptyText()
{
    static const std::string empty;
    return empty;
}

/// Decodes "\t", "\n" and "\\" in one field; false on any other backslash sequence.
bool decodeField(const std::string &raw, std::string *out, std::string *why)
{
    out->clear();
    out->reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out->push_back(raw[i]);
            continue;
        }
        if (i + 1 == raw.size()) {
            *why = "backslash at end of text";
            return false;
        }
        switch (raw[++i]) {
        case 't': out->push_back('\t'); break;
        case 'n': out->push_back('\n'); break;
        case '\\': out->push_back('\\'); break;
        default:
            *why = std::string("unknown escape \\") + raw[i];
            return false;
        }
    }
    return true;
}

/// Reads a base id: decimal digits only, within the table's range.
bool parseBaseId(const std::string &field, int *id)
{
    if (field.empty() || field.size() > 5)
        return false;
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (slotOf(value) == kSlots)
        return false;
    *id = value;
    return true;
}

bool isBlank(const std::string &line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

const StringTable &StringTable::instance()
{
    static const StringTable table = [] {
        StringTable t;
        std::string error;
        if (!t.load(EmbeddedStringTable(), &error)) {
            // The table is part of the program; without it no window has a text.
            std::fprintf(stderr, "Quillon: the built-in string table is damaged: %s\n",
                         error.c_str());
            std::abort();
        }
        return t;
    }();
    return table;
}

const std::string &StringTable::text(int baseId, int language) const
{
    const std::size_t slot = slotOf(baseId);
    if (slot >= m_present.size() || !m_present[slot])
        return emptyText();
    switch (language) {
    case kEnglish: return m_english[slot];
    case kChinese: return m_chinese[slot];
    default: return emptyText();
    }
}

bool StringTable::contains(int baseId) const
{
    const std::size_t slot = slotOf(baseId);
    return slot < m_present.size() && m_present[slot];
}

std::vector<int> StringTable::baseIds() const
{
    std::vector<int> ids;
    for (std::size_t slot = 0; slot < m_present.size(); ++slot) {
        if (m_present[slot])
            ids.push_back(baseIdOf(slot));
    }
    return ids;
}

// Replaces the whole table; on a malformed row the table keeps its previous content.
// Fields are taken as they stand (no trimming): a text may begin or end with spaces.
// A CR before the line end and a UTF-8 byte order mark at the start are accepted, as
// editors on Windows write them.
bool StringTable::load(const std::string &tsv, std::string *error)
{
    std::vector<std::string> english(kSlots);
    std::vector<std::string> chinese(kSlots);
    std::vector<bool> present(kSlots, false);

    std::size_t pos = 0;
    if (tsv.compare(0, 3, "\xEF\xBB\xBF") == 0)
        pos = 3;

    int lineNumber = 0;
    while (pos < tsv.size()) {
        std::size_t end = tsv.find('\n', pos);
        if (end == std::string::npos)
            end = tsv.size();
        std::string line = tsv.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (isBlank(line) || line[0] == '#')
            continue;

        auto fail = [&](const std::string &why) {
            if (error)
                *error = "line " + std::to_string(lineNumber) + ": " + why;
            return false;
        };

        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos || line.find('\t', tab2 + 1) != std::string::npos)
            return fail("expected id, English and Chinese separated by two tabs");

        int id = 0;
        const std::string idField = line.substr(0, tab1);
        if (!parseBaseId(idField, &id))
            return fail("bad base id \"" + idField + "\" (expected " + std::to_string(kFirstBaseId) + "-"
                        + std::to_string(kLastBaseId) + " or " + std::to_string(kFirstOwnId) + "-"
                        + std::to_string(kLastOwnId) + ")");
        const std::size_t slot = slotOf(id);
        if (present[slot])
            return fail("base id " + idField + " appears twice");

        std::string why;
        if (!decodeField(line.substr(tab1 + 1, tab2 - tab1 - 1), &english[slot], &why)
            || !decodeField(line.substr(tab2 + 1), &chinese[slot], &why))
            return fail(why);
        if (english[slot].empty() || chinese[slot].empty())
            return fail("empty text for base id " + idField);
        present[slot] = true;
    }

    m_english = std::move(english);
    m_chinese = std::move(chinese);
    m_present = std::move(present);
    return true;
}

int LanguageIndex()
{
    return g_languageIndex.load();
}

void SetLanguageIndex(int language)
{
    g_languageIndex.store(language == kChinese ? kChinese : kEnglish);
}

const std::string &Text(int baseId)
{
    return StringTable::instance().text(baseId, LanguageIndex());
}

std::string FillText(const std::string &pattern, const std::vector<std::string> &args)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (number < args.size()) {
                out += args[number];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace quillon

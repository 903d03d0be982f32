/*
 * Keeps every user-visible text in two parallel vectors, one per language, with a presence flag
 * for each slot, and looks texts up by base id. Base ids from two separate ranges map onto one
 * dense run of slots, so the gap between the ranges costs no storage. The single instance is
 * parsed from the embedded table on first use. Text pairs it with the process-wide language index.
 */
#include "text/stringtable.h"

#include "text/stringrows.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace quillon {

/// The bytes of strings.tsv, generated at build time.
std::string EmbeddedStringTable();

namespace {

// With the ranges the header names (1000-1726 and 9000-10999), this gives 727 product slots and
// 2727 slots in all. For example, id 1104 lands in slot 104 and id 9200 in slot 727 + 200 = 927.
constexpr std::size_t kProductSlots = kLastBaseId - kFirstBaseId + 1;
constexpr std::size_t kSlots = kProductSlots + (kLastOwnId - kFirstOwnId + 1);

/// The slot of a base id, or kSlots for an id outside both ranges.
std::size_t slotOf(int baseId)
{
    if (baseId >= kFirstBaseId && baseId <= kLastBaseId)
        return static_cast<std::size_t>(baseId - kFirstBaseId);
    if (baseId >= kFirstOwnId && baseId <= kLastOwnId)
        return kProductSlots + static_cast<std::size_t>(baseId - kFirstOwnId);
    // kSlots is one past the last slot, so the bound checks against the vector size in text() and
    // contains() reject it.
    return kSlots;
}

int baseIdOf(std::size_t slot)
{
    return slot < kProductSlots ? kFirstBaseId + static_cast<int>(slot)
                                : kFirstOwnId + static_cast<int>(slot - kProductSlots);
}

// Atomic so that Text may read the index on one thread while another thread switches the language.
std::atomic<int> g_languageIndex{kEnglish};

const std::string &emptyText()
{
    // A function-local static, so the reference handed back for a missing text stays valid for
    // callers that keep it.
    static const std::string empty;
    return empty;
}

} // namespace

const StringTable &StringTable::instance()
{
    // Initialised once, on the first call; the language guarantees that concurrent first calls all
    // see one finished table.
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
    // The size check also covers a table that was never loaded, whose vectors are empty.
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
    // Walking slots in order yields ascending ids because the product range lies below the own
    // range.
    for (std::size_t slot = 0; slot < m_present.size(); ++slot) {
        if (m_present[slot])
            ids.push_back(baseIdOf(slot));
    }
    return ids;
}

// Replaces the whole table; on a malformed row the table keeps its previous content. The rows'
// names are for the build (text/textids.h); a lookup needs only the id.
bool StringTable::load(const std::string &tsv, std::string *error)
{
    std::vector<StringRow> rows;
    if (!ParseStringRows(tsv, &rows, error))
        return false;

    // The rows are built in locals and moved in only after parsing succeeded, so a failed load
    // leaves the members untouched.
    std::vector<std::string> english(kSlots);
    std::vector<std::string> chinese(kSlots);
    std::vector<bool> present(kSlots, false);
    for (StringRow &row : rows) {
        // The load tests show that out-of-range and repeated ids are refused before this loop,
        // which keeps slot below kSlots.
        const std::size_t slot = slotOf(row.baseId);
        english[slot] = std::move(row.english);
        chinese[slot] = std::move(row.chinese);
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
    // Any value except kChinese (for example 2, -1 or 1000) is stored as kEnglish, so the index is
    // only ever 0 or 1.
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
        // Only one digit is read after '%': with one argument, "%10" gives args[0] followed by
        // "0". The output is never rescanned, so a "%2" inside an argument stays as written.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A number past the arguments, such as "%3" with one argument, falls through here: '%'
            // is copied on this pass and '3' on the next.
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

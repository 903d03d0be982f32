#pragma once

#include <string>
#include <vector>

namespace quillon {

/// Language index: 0 English, 1 Chinese. The text of base id b is entry b + 1000 x index.
enum LanguageIndexValue : int { kEnglish = 0, kChinese = 1 };

/// The numbered string table, compiled in from text/strings.tsv (UTF-8, one row per base id:
/// id, name, English, Chinese). Every text the user sees is looked up here by base id, named in
/// code by the constants of text/textids.h (`text::FileModifiedSaveNow`).
class StringTable {
public:
    /// The compiled-in table.
    static const StringTable &instance();

    /// Text of `baseId` (1000-1726, or 9000-10999 for our own texts) in `language` (0 or 1). An unknown id or language gives
    /// the empty text.
    const std::string &text(int baseId, int language) const;

    /// True when the table holds `baseId`.
    bool contains(int baseId) const;

    /// All base ids, ascending.
    std::vector<int> baseIds() const;

    /// Parses table data in the TSV form (see ParseStringRows); lines starting with '#' and empty
    /// lines are skipped. Escapes "\t", "\n" and "\\" inside texts are decoded. Returns false and
    /// leaves `error` set on a malformed row.
    bool load(const std::string &tsv, std::string *error = nullptr);

private:
    std::vector<std::string> m_english; // index baseId - 1000
    std::vector<std::string> m_chinese;
    std::vector<bool> m_present;
};

/// The application-wide language index (0 English, 1 Chinese).
int LanguageIndex();
void SetLanguageIndex(int language);

/// Text of `baseId` in the current language.
const std::string &Text(int baseId);

/// `pattern` with each "%1" to "%9" replaced by the argument of that number (`args[0]` for "%1").
/// A number without an argument stays as written, and the arguments are put in as they are: a
/// "%2" inside an argument (a user's text) is not replaced again.
std::string FillText(const std::string &pattern, const std::vector<std::string> &args);

} // namespace quillon

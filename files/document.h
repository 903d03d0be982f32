#pragma once

#include <string>

namespace quillon {

/// `DocumentPath` of a document that has no file yet.
constexpr const char kUntitled[] = "Untitled";

/// File name part of a path: the text after the last "/" or "\".
std::string FileNameOf(const std::string &path);

/// Window title of the main window for `documentPath`:
/// "Quillon[ File Name: club.dat]" or "Quillon[ File Name: Untitled]".
std::string DocumentTitle(const std::string &documentPath);

} // namespace quillon

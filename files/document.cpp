/*
 * Builds the main window title from a document path, using the name after the last '/' or '\' so
 * paths of either form work.
 */
#include "files/document.h"

namespace quillon {

std::string FileNameOf(const std::string &path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DocumentTitle(const std::string &documentPath)
{
    const std::string name = documentPath == kUntitled ? std::string(kUntitled) : FileNameOf(documentPath);
    return "Quillon[ File Name: " + name + "]";
}

} // namespace quillon

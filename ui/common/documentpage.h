#pragma once

#include <QString>

#include "model/document.h"

namespace quillon {

/// How every page and dialog that edits the memory image meets the document: it shows what
/// `load` read from a document, keeps the user's changes in its own controls, and writes them
/// only in `store`, into an edit group that its window opened at the moment it decided to write
/// (OK, Save, Apply, a completed read). A page holds no writable image and opens no group of its
/// own, so every write it makes is part of one named undo step. A view that writes each field the
/// moment it is committed (the channel table, the single-channel panel) has nothing to store and
/// is no page.
///
/// `commitPendingEdit` first finishes an edit still open in a cell or box, as leaving it would;
/// it changes the page's controls only, never the document.
class DocumentPage {
public:
    virtual ~DocumentPage() = default;

    /// Sets the controls from `document`.
    virtual void load(const Document &document) = 0;
    /// Writes the controls into the image of `group` (and new band limits through the group).
    virtual void store(Document::EditGroup &group) = 0;
    /// Puts the text of an open in-cell or in-box edit into the page's controls.
    virtual void commitPendingEdit() {}

protected:
    DocumentPage() = default;
    DocumentPage(const DocumentPage &) = default;
    DocumentPage &operator=(const DocumentPage &) = default;
};

/// The name of an undo step in the current language ("Insert Channel", "Edit Channel 5"); empty
/// for an unnamed step.
QString StepNameText(StepName name);

} // namespace quillon

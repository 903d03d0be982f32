#pragma once

#include "model/bandtable.h"
#include "model/frequencynotice.h"
#include "model/memoryimage.h"
#include "model/subscription.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillon {

/// `DocumentPath` of a document that has no file yet.
constexpr const char kUntitled[] = "Untitled";

/// File name part of a path: the text after the last "/" or "\".
std::string FileNameOf(const std::string &path);

/// Window title of the main window for `documentPath`:
/// "Quillon[ File Name: club.dat]" or "Quillon[ File Name: Untitled]".
std::string DocumentTitle(const std::string &documentPath);

/// What one undo step is called: a text of the string table by base id and, for a text with
/// "%1" ("Edit Channel %1"), the number put in its place. The name is kept as an id and rendered
/// in the window's language when a menu shows it, so a language switch renames the steps.
struct StepName {
    int text = 0;   ///< base id in text/strings.tsv; 0 for no name
    int number = 0; ///< fills "%1" of the text
    bool operator==(const StepName &other) const { return text == other.text && number == other.number; }
    bool operator!=(const StepName &other) const { return !(*this == other); }
};

/// The application's one document: the memory image with its snapshot, the band table that goes
/// with it, `DocumentPath` (UTF-8) and the history of edits.
///
/// The document is replaced as a whole by `replace` (New, Open, a completed read from the radio,
/// a file loaded by the command line) and changed otherwise only inside edit groups: each group
/// records the old and new bytes of what it changed and becomes one step of undo and redo.
/// Whether the document is modified stays the comparison with the snapshot, so undoing back to
/// the saved bytes makes it unmodified again.
class Document {
public:
    using Bytes = MemoryImage::Bytes;

    /// When `replace` takes the snapshot: after the new bytes are in (New, Open), or of the
    /// image as it was before (a read from the radio, which counts as modified when the radio's
    /// data differ from what the application held).
    enum class Snapshot { OfNewBytes, OfOldBytes };

    /// What observers of the document hear; byte changes come from the image's own subscription.
    enum class Event {
        Replaced,       ///< the whole document was replaced; the history is empty
        HistoryChanged, ///< an edit group closed, or undo or redo ran
        PathChanged,    ///< `DocumentPath` changed
        SnapshotTaken,  ///< the snapshot was taken (after a save)
    };

    /// A group of changes that becomes one undo step when the last open group closes. Groups
    /// opened while one is open join it, and the outermost group's name names the step. Writes
    /// go through `image()`: the document gives no other writable image.
    class EditGroup {
    public:
        EditGroup(EditGroup &&other) noexcept;
        EditGroup(const EditGroup &) = delete;
        EditGroup &operator=(const EditGroup &) = delete;
        EditGroup &operator=(EditGroup &&) = delete;
        ~EditGroup();

        MemoryImage &image();
        const BandTable &bands() const;
        /// New band limits (the service window's band limits page): the table the application
        /// normalises frequencies against, encoded at 0xD00-0xD0F as part of this group.
        void setBands(const BandTable &bands);
        /// Something the user is to be told about this group's writes (a typed frequency moved
        /// onto a band): the document's notice listeners hear it once the outermost group has
        /// closed, after the change notices of its bytes.
        void notice(const FrequencyNotice &notice);

    private:
        friend class Document;
        explicit EditGroup(Document *document);
        Document *m_document;
    };

    /// The default document: the default image with the default bands, "Untitled", not modified.
    Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    const MemoryImage &image() const { return m_image; }
    const BandTable &bands() const { return m_bands; }

    const std::string &path() const { return m_path; }
    /// Sets `DocumentPath` (Save, Save As).
    void setPath(const std::string &path);
    bool isUntitled() const { return m_path == kUntitled; }
    /// `DocumentTitle` of the current path.
    std::string title() const { return DocumentTitle(m_path); }

    /// Replaces the whole document: the image takes `bytes`, the band table is loaded from it,
    /// every channel is written in its canonical form, the snapshot is taken as `snapshot` says,
    /// the path becomes `path` and the history is emptied.
    void replace(const Bytes &bytes, const std::string &path, Snapshot snapshot = Snapshot::OfNewBytes);

    /// Opens an edit group (RAII) named `name`: everything written to the image until it closes
    /// is one step. A write made through a group's image after the group closed is still
    /// recorded, as an unnamed step of its own.
    EditGroup edit(StepName name);
    bool isEditing() const { return m_depth > 0; }

    bool canUndo() const { return !m_undo.empty() && m_depth == 0; }
    bool canRedo() const { return !m_redo.empty() && m_depth == 0; }
    /// Puts back the bytes of the last step; false when there is none (or a group is open).
    bool undo();
    /// Writes the bytes of the last undone step again; false when there is none.
    bool redo();
    /// The name of the step undo would take back, and of the step redo would write again; an
    /// empty name (text 0) when there is none.
    StepName undoName() const { return m_undo.empty() ? StepName{} : m_undo.back().name; }
    StepName redoName() const { return m_redo.empty() ? StepName{} : m_redo.back().name; }
    std::size_t undoCount() const { return m_undo.size(); }
    std::size_t redoCount() const { return m_redo.size(); }
    /// Bytes held by the history (old and new bytes of every step, with their bookkeeping).
    std::size_t journalSize() const;

    /// Copies the image into the snapshot (after a save).
    void takeSnapshot();
    bool isModified() const { return m_image.isModified(); }

    /// Tells `listener` of document events until the returned subscription dies.
    Subscription subscribe(std::function<void(Event)> listener) const;
    /// Tells `listener` of the notices raised by edit groups until the returned subscription dies.
    Subscription subscribeNotices(std::function<void(const FrequencyNotice &)> listener) const;

private:
    /// One run of changed bytes: the bytes before and after, from `address`.
    struct Span {
        std::uint16_t address = 0;
        std::vector<std::uint8_t> before;
        std::vector<std::uint8_t> after;
    };
    /// One undo step: the changed runs of bytes and, when the group set new band limits, the
    /// band table before and after (the table is not always what 0xD00-0xD0F decode to).
    struct BandChange {
        BandTable before;
        BandTable after;
    };
    struct Step {
        std::vector<Span> spans;
        std::unique_ptr<BandChange> bands; ///< rare: held apart to keep steps small
        StepName name;
        bool empty() const { return spans.empty() && !bands; }
    };

    void closeGroup();
    /// The changes between the recorded image and the image in [first, last).
    Step difference(int first, int last) const;
    void record(Step step);
    void imageChanged(int address, int length);
    void apply(const Step &step, bool forward);

    MemoryImage m_image;
    BandTable m_bands;
    std::string m_path = kUntitled;
    /// The image as of the end of the last step: what a group's changes are measured against.
    Bytes m_recorded{};
    /// The band table as of the end of the last step.
    BandTable m_recordedBands;
    std::vector<Step> m_undo;
    std::vector<Step> m_redo;
    int m_depth = 0;
    /// The name of the outermost open group.
    StepName m_openName;
    bool m_replaying = false;
    Subscription m_imageSubscription;
    mutable ListenerList<Event> m_listeners;
    /// Notices of the open group, told when it closes.
    std::vector<FrequencyNotice> m_notices;
    mutable ListenerList<const FrequencyNotice &> m_noticeListeners;
};

} // namespace quillon

/*
 * Keeps the one document's image, band table, path and undo history in step with each other. Every
 * write to the image reaches `imageChanged` through the image's subscription. A write outside any
 * group becomes a step at once; writes inside a group wait until `closeGroup` diffs the whole
 * image against `m_recorded`. A step holds runs of before and after bytes and, when the bands
 * changed, the old and new band table. Undo, redo and `replace` write with `m_replaying` set so
 * that their own writes are not recorded again, then set `m_recorded` to the image.
 */
#include "model/document.h"

#include "model/channeledit.h"
#include "model/channelrecord.h"
#include "model/defaultimage.h"

#include <utility>

namespace quillon {
namespace {

// Changed runs closer than this are kept as one span: fewer spans, a few unchanged bytes more.
constexpr int kJoinGap = 8;

} // namespace

std::string FileNameOf(const std::string &path)
{
    // Both separators count, so "dir\\sub/club.dat" gives "club.dat"; with neither, npos returns
    // the whole path, and a trailing separator gives the empty text.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DocumentTitle(const std::string &documentPath)
{
    const std::string name = documentPath == kUntitled ? std::string(kUntitled) : FileNameOf(documentPath);
    return "Quillon[ File Name: " + name + "]";
}

// ---- Edit groups ----

Document::EditGroup::EditGroup(Document *document) : m_document(document)
{
    // Only the count of open groups is kept; each close decrements it, and only the close that
    // brings it to 0 records a step.
    ++m_document->m_depth;
}

// The moved-from group is left with a null document, so its destructor does not close the group a
// second time.
Document::EditGroup::EditGroup(EditGroup &&other) noexcept : m_document(std::exchange(other.m_document, nullptr)) {}

Document::EditGroup::~EditGroup()
{
    if (m_document)
        m_document->closeGroup();
}

MemoryImage &Document::EditGroup::image()
{
    return m_document->m_image;
}

const BandTable &Document::EditGroup::bands() const
{
    return m_document->m_bands;
}

void Document::EditGroup::setBands(const BandTable &bands)
{
    m_document->m_bands = bands;
    // The encoded limits go through the image, so their bytes appear in the group's spans, and
    // `m_bands` now differs from `m_recordedBands`, so `closeGroup` adds a `BandChange`.
    StoreBandTable(bands, m_document->m_image);
}

void Document::EditGroup::notice(const FrequencyNotice &notice)
{
    m_document->m_notices.push_back(notice);
}

// ---- Document ----

Document::Document()
{
    // Subscribed before `replace`, whose writes are ignored because it sets `m_replaying`.
    m_imageSubscription = m_image.subscribe([this](int address, int length) { imageChanged(address, length); });
    ResetBandTable(m_bands);
    replace(DefaultImageBytes(m_bands), kUntitled);
}

void Document::setPath(const std::string &path)
{
    if (path == m_path)
        return;
    m_path = path;
    m_listeners.notify(Event::PathChanged);
}

void Document::replace(const Bytes &bytes, const std::string &path, Snapshot snapshot)
{
    m_replaying = true;
    // Snapshot of the bytes before `assign`, so the new bytes count as modified wherever they
    // differ from the old.
    if (snapshot == Snapshot::OfOldBytes)
        m_image.takeSnapshot();
    m_image.assign(bytes);
    LoadBandTable(m_bands, m_image);
    // The table shows every channel in its canonical form; the bytes say so from the start.
    CanonicaliseChannels(m_image, 1, Channels::kCount);
    if (snapshot == Snapshot::OfNewBytes)
        m_image.takeSnapshot();
    m_replaying = false;
    // The next group is measured against the replaced and canonicalised image, not the previous
    // document.
    m_recorded = m_image.bytes();
    m_recordedBands = m_bands;
    m_undo.clear();
    m_redo.clear();
    m_path = path;
    m_listeners.notify(Event::Replaced);
}

Document::EditGroup Document::edit(StepName name)
{
    // Only the outermost group names the step; names given to nested groups are dropped.
    if (m_depth == 0)
        m_openName = name;
    return EditGroup(this);
}

void Document::closeGroup()
{
    if (--m_depth > 0)
        return;
    // Writes inside the group were not tracked one by one, so the whole image is compared with
    // `m_recorded`.
    Step step = difference(0, MemoryImage::kSize);
    if (m_bands != m_recordedBands) {
        step.bands = std::make_unique<BandChange>(BandChange{m_recordedBands, m_bands});
    }
    step.name = std::exchange(m_openName, StepName{});
    // Recorded even when empty: `record` still moves the baseline and just leaves the history and
    // redo stack alone.
    record(std::move(step));
    // Told after the bytes are in and the views have followed them; a group that changed nothing
    // (the same frequency typed again) still tells.
    const std::vector<FrequencyNotice> notices = std::exchange(m_notices, {});
    for (const FrequencyNotice &notice : notices)
        m_noticeListeners.notify(notice);
}

Document::Step Document::difference(int first, int last) const
{
    Step step;
    const Bytes &now = m_image.bytes();
    // Example with `kJoinGap` 8: changes at 10 and 18 give one span 10..18 (nine bytes); changes
    // at 10 and 19 give two one-byte spans, since the probe stops at 18.
    int a = first;
    while (a < last) {
        if (now[a] == m_recorded[a]) {
            ++a;
            continue;
        }
        // A run of changes, extended over short unchanged gaps.
        int end = a + 1;
        int probe = end;
        while (probe < last && probe - end < kJoinGap) {
            if (now[probe] != m_recorded[probe])
                end = probe + 1;
            ++probe;
        }
        Span span;
        span.address = static_cast<std::uint16_t>(a);
        span.before.assign(m_recorded.begin() + a, m_recorded.begin() + end);
        span.after.assign(now.begin() + a, now.begin() + end);
        step.spans.push_back(std::move(span));
        // The byte at `end` is unchanged, so scanning resumes past it.
        a = end;
    }
    return step;
}

void Document::record(Step step)
{
    // Only the spans differ from `m_recorded` in the diffed range, so copying them makes the
    // baseline match the image there.
    for (const Span &span : step.spans)
        std::copy(span.after.begin(), span.after.end(), m_recorded.begin() + span.address);
    m_recordedBands = m_bands;
    if (step.empty())
        return;
    m_undo.push_back(std::move(step));
    // Any new step drops the steps that were undone.
    m_redo.clear();
    m_listeners.notify(Event::HistoryChanged);
}

void Document::imageChanged(int address, int length)
{
    // Writes inside a group are measured when it closes; a write outside any group is a step
    // of its own, so that the history always matches the image.
    if (m_replaying || m_depth > 0)
        return;
    // Only the written range is compared; every other byte already matches `m_recorded`, since
    // each earlier write was recorded.
    record(difference(address, address + length));
}

void Document::apply(const Step &step, bool forward)
{
    m_replaying = true;
    if (forward) {
        for (const Span &span : step.spans)
            m_image.write(span.address, span.after.data(), static_cast<int>(span.after.size()));
    } else {
        // Undo writes the before bytes last span first, the mirror of the forward order.
        for (auto span = step.spans.rbegin(); span != step.spans.rend(); ++span)
            m_image.write(span->address, span->before.data(), static_cast<int>(span->before.size()));
    }
    if (step.bands)
        m_bands = forward ? step.bands->after : step.bands->before;
    m_replaying = false;
    m_recorded = m_image.bytes();
    m_recordedBands = m_bands;
}

bool Document::undo()
{
    // Refused while a group is open, as `canUndo` says.
    if (!canUndo())
        return false;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    apply(step, false);
    m_redo.push_back(std::move(step));
    m_listeners.notify(Event::HistoryChanged);
    return true;
}

bool Document::redo()
{
    if (!canRedo())
        return false;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    apply(step, true);
    m_undo.push_back(std::move(step));
    m_listeners.notify(Event::HistoryChanged);
    return true;
}

std::size_t Document::journalSize() const
{
    std::size_t total = 0;
    // Counts vector capacities, so reserved but unused room is included along with each step's
    // spans and byte buffers.
    for (const auto *stack : {&m_undo, &m_redo}) {
        for (const Step &step : *stack) {
            total += step.spans.capacity() * sizeof(Span);
            for (const Span &span : step.spans)
                total += span.before.capacity() + span.after.capacity();
        }
        total += stack->capacity() * sizeof(Step);
    }
    return total;
}

void Document::takeSnapshot()
{
    // Touches neither the history nor `m_recorded`; only `isModified` changes.
    m_image.takeSnapshot();
    m_listeners.notify(Event::SnapshotTaken);
}

Subscription Document::subscribeNotices(std::function<void(const FrequencyNotice &)> listener) const
{
    return m_noticeListeners.subscribe(std::move(listener));
}

Subscription Document::subscribe(std::function<void(Event)> listener) const
{
    return m_listeners.subscribe(std::move(listener));
}

} // namespace quillon

/*
 * Reads XML in one pass into a flat list of elements, which hold offsets into the text, and
 * answers names, attributes, texts and tails from those on demand. The reader adds a node at a
 * start tag and completes it where the element ends. Where decoded characters differ from the
 * bytes, it keeps them in the store and marks the node; the accessors test the mark and then read
 * either the store or the text again. The nodes stand in the order of their start tags, and both
 * the walk over children and the search in the tables depend on that.
 */
#include "readers/Xml.h"

#include "files/FileError.h"
#include "readers/Text.h"
#include "readers/XmlText.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace host::xml;

constexpr int MaxNesting = 200;
/// As many as a drawing takes primitives.
constexpr std::size_t MaxElements = 1'000'000;
/// Offsets have 31 bits, and so do references in the store.
constexpr std::size_t MaxBytes = std::size_t{1} << 31;

/// The most bytes that a length takes before its text.
constexpr std::size_t MostLengthBytes = 10;

/// Writes a length before its text: in groups of 7 bits, the lowest first, each but the last with its high bit set.
/// Answers the place after it.
char* PutLength(char* place, std::size_t length)
{
    // 300 is written as AC 02: its low 7 bits, 0x2C, with the high bit set, then 300 >> 7 = 2.
    // TextAt reads this back.
    for (; length >= 0x80; length >>= 7)
        *place++ = static_cast<char>(0x80 | (length & 0x7F));
    *place++ = static_cast<char>(length);
    return place;
}

void AppendLength(std::string& bytes, std::size_t length)
{
    char written[MostLengthBytes];
    bytes.append(written, PutLength(written, length));
}

/// Counted from 1. A line ends at a line feed, a carriage return or both.
int LineAt(std::string_view text, std::size_t at)
{
    int line = 1;
    for (std::size_t index = 0; index < at; ++index)
        if (text[index] == '\n' || (text[index] == '\r' && At(text, index + 1) != '\n'))
            ++line;
    return line;
}

} // namespace

/// Reads the text once, from start to end, into the document's elements, and stops at the first fault.
class KOVLightXmlReader
{
public:
    explicit KOVLightXmlReader(KOVLightXmlDocument& document) : _document(document), _text(document._text) {}

    void Read()
    {
        std::size_t at = 0;
        while (at < _text.size()) {
            const std::size_t markup = _text.find('<', at);
            // Without further markup `markup` is npos, and the minimum brings it back to the end
            // of the text.
            AddCharacters(at, std::min(markup, _text.size()));
            if (markup == std::string_view::npos)
                break;
            at = ReadMarkup(markup);
        }
        if (!_open.empty())
            Stop(KOVFileFault::Truncated, _text.size());
        if (_document._nodes.empty())
            Stop(KOVFileFault::WrongFormat, _text.size());
    }

    // Carries a fault out of any depth of the reading to the document's constructor, which turns
    // the place into a line. The element is filled in only when the nesting is too deep.
    struct Stopped
    {
        KOVFileFault fault;
        std::size_t at;
        std::string element;
    };

private:
    using Node = KOVLightXmlDocument::Node;
    using Document = KOVLightXmlDocument;
    // A node's `next` holds both the index of the following element and the marks, so an index
    // must never reach into their bits.
    static_assert(MaxElements < Document::AttributesMark, "the marks are above the indices");

    enum class Slot
    {
        None,
        Text,
        Tail
    };

    // The fault passed in is a first guess, and the corrections below must run in this order,
    // since the last can undo the one before. For `<a b="1` the open quote is reported as Corrupt,
    // but no '>' follows, so it becomes Truncated; in `<a b="1><c/>` one follows, and it stays
    // Corrupt.
    [[noreturn]] void Stop(KOVFileFault fault, std::size_t at) const
    {
        // Before the first element, the bytes are not XML at all.
        if (_document._nodes.empty() && fault != KOVFileFault::TooComplex)
            fault = KOVFileFault::WrongFormat;
        // A document that was cut goes wrong in its last tag at the earliest. One that holds a zero byte is not cut.
        if (fault == KOVFileFault::Corrupt && _text.find('>', at + 1) == std::string_view::npos)
            fault = KOVFileFault::Truncated;
        if (fault == KOVFileFault::Truncated && _document._endsAtZero)
            fault = KOVFileFault::Corrupt;
        throw Stopped{fault, at, {}};
    }

    /// Truncated when the bytes end at `at`, else Corrupt.
    [[noreturn]] void StopAt(std::size_t at) const
    {
        Stop(at >= _text.size() ? KOVFileFault::Truncated : KOVFileFault::Corrupt, at);
    }

    /// The character there, or zero past the end.
    char At(std::size_t at) const { return host::xml::At(_text, at); }

    /// Where `what` ends after `from`; a fault when the bytes end first.
    std::size_t After(std::string_view what, std::size_t from) const
    {
        const std::size_t found = _text.find(what, from);
        if (found == std::string_view::npos)
            Stop(KOVFileFault::Truncated, _text.size());
        return found + what.size();
    }

    std::size_t ReadMarkup(std::size_t markup)
    {
        // At gives zero past the end, so a '<' that is the last byte matches none of the cases and
        // reaches StopAt.
        const char next = At(markup + 1);
        if (IsNameStart(next))
            return ReadStartTag(markup);
        if (next == '/')
            return ReadEndTag(markup);
        if (next == '?')
            return ReadInstruction(markup);
        if (next == '!')
            return ReadDeclaration(markup);
        StopAt(markup + 1);
    }

    std::size_t ReadStartTag(std::size_t markup)
    {
        const std::size_t nameEnd = NameEnd(_text, markup + 1);
        const std::string_view name = _text.substr(markup + 1, nameEnd - markup - 1);
        // The text or tail before this tag ends here. It must be filed before the new element is
        // read, because the attributes reuse `_decoded`, and because the table of texts has to
        // stay in the order of the elements.
        CloseSlot();
        if (_document._nodes.size() == MaxElements)
            Stop(KOVFileFault::TooComplex, markup);
        // Tested before the new element is pushed, so one at the top and 200 levels below it can
        // be open together; the next level stops the reading.
        if (_open.size() > MaxNesting)
            throw Stopped{KOVFileFault::TooComplex, markup, host::ToUtf8(name)};
        const auto index = static_cast<std::uint32_t>(_document._nodes.size());
        // `next` has to start at zero, as the marks and later the following index are added to it
        // with OR.
        _document._nodes.push_back({.tag = static_cast<std::uint32_t>(markup), .end = 0, .next = 0});
        _open.push_back(index);
        if (!host::IsPlainUtf8(name))
            Add(_document._names, Document::NameMark, index, Kept(host::ToUtf8(name)));

        const std::size_t end = ReadAttributes(index, nameEnd);
        // A slash within a value is followed by its quote, so one right before the '>' belongs to
        // an empty element. That gets no text slot and is closed at once.
        if (_text[end - 1] == '>' && _text[end - 2] == '/')
            return Close(end);
        OpenSlot(Slot::Text, index, end);
        return end;
    }

    /// Just after the tag's end. The attributes are checked first; only when one of them differs from the bytes are
    /// they gone through again, for the values that do.
    std::size_t ReadAttributes(std::uint32_t index, std::size_t at)
    {
        const std::size_t start = at;
        bool verbatim = true;
        while (true) {
            const std::size_t spaceEnd = SpaceEnd(_text, at);
            const char next = At(spaceEnd);
            if (next == '>')
                return FinishAttributes(index, verbatim, start, spaceEnd + 1);
            if (next == '/') {
                if (At(spaceEnd + 1) != '>')
                    StopAt(spaceEnd + 1);
                return FinishAttributes(index, verbatim, start, spaceEnd + 2);
            }
            if (!IsNameStart(next) || spaceEnd == at)
                StopAt(spaceEnd);

            const std::size_t nameEnd = NameEnd(_text, spaceEnd);
            const std::size_t equals = SpaceEnd(_text, nameEnd);
            if (At(equals) != '=')
                StopAt(equals);
            const std::size_t quote = SpaceEnd(_text, equals + 1);
            if (At(quote) != '"' && At(quote) != '\'')
                StopAt(quote);
            // The value runs to a quote of the same kind, so the other kind, and also a '>', may
            // stand inside it. TagAfterName passes over quoted values in the same way.
            const std::size_t close = _text.find(_text[quote], quote + 1);
            // Cut short, unless a quote is missing before the end of some tag.
            if (close == std::string_view::npos)
                Stop(KOVFileFault::Corrupt, quote);
            verbatim = verbatim && IsVerbatim(_text.substr(quote + 1, close - quote - 1), true);
            at = close + 1;
            if (IsNameStart(At(at)))
                StopAt(at);
        }
    }

    std::size_t FinishAttributes(std::uint32_t index, bool verbatim, std::size_t start, std::size_t end)
    {
        if (verbatim)
            return end;
        // The values that differ from the bytes, one after the other, each after its length.
        _values.clear();
        for (std::string_view rest = _text.substr(start, end - start); const auto attribute = NextAttribute(rest);) {
            // Attributes::Iterator::Load repeats this very test to know which values to take from
            // the store, so the two must stay alike. For `a="1" b="&lt;"` only b's value is
            // stored, as a length of 1 and a '<'.
            if (IsVerbatim(attribute->second, true))
                continue;
            _decoded.clear();
            AppendDecoded(attribute->second, true, _piece, _decoded);
            AppendLength(_values, _decoded.size());
            _values += _decoded;
        }
        // KeepBytes puts no length in front, since every value in `_values` already has its own.
        Add(_document._attributes, Document::AttributesMark, index, Checked(_document._store.KeepBytes(_values)));
        return end;
    }

    /// The reference of a text kept in the store.
    std::uint32_t Kept(std::string_view text) { return Checked(_document._store.Keep(text)); }

    std::uint32_t Checked(std::uint32_t reference) const
    {
        // More decoded text than references can reach.
        if (reference == Document::None)
            Stop(KOVFileFault::TooComplex, _text.size());
        return reference;
    }

    /// Tables are filled in the order of their nodes, as the reading reaches each.
    void Add(std::deque<Document::Decoded>& table, std::uint32_t mark, std::uint32_t index, std::uint32_t reference)
    {
        table.push_back({.node = index, .reference = reference});
        // The mark promises an entry in the table: DecodedOf searches only when it is set, and
        // then does not check that the search found anything.
        _document._nodes[index].next |= mark;
    }

    std::size_t ReadEndTag(std::size_t markup)
    {
        if (_open.empty())
            StopAt(markup);
        const std::size_t nameStart = markup + 2;
        const std::size_t nameEnd = NameEnd(_text, nameStart);
        const std::string_view name = _text.substr(nameStart, nameEnd - nameStart);
        const std::uint32_t tag = _document._nodes[_open.back()].tag;
        const std::string_view openInBytes = _text.substr(tag + 1, NameEnd(_text, tag + 1) - tag - 1);
        // Both names are compared as they stand in the bytes, so names that had to be decoded need
        // no special care.
        if (name != openInBytes) {
            // Cut within the name.
            if (nameEnd == _text.size() && openInBytes.starts_with(name))
                Stop(KOVFileFault::Truncated, nameEnd);
            Stop(KOVFileFault::Corrupt, markup);
        }
        const std::size_t close = SpaceEnd(_text, nameEnd);
        if (At(close) != '>')
            StopAt(close);
        // The element's text, or the tail of its last child, has to be filed first, since Close
        // opens a new slot over it.
        CloseSlot();
        return Close(close + 1);
    }

    /// Ends the innermost open element just before `end`.
    std::size_t Close(std::size_t end)
    {
        const std::uint32_t closed = _open.back();
        _open.pop_back();
        Node& node = _document._nodes[closed];
        // Also the place where the tail starts. CloseSlot replaces it with a reference when the
        // tail had to be decoded.
        node.end = static_cast<std::uint32_t>(end);
        // The number of nodes so far is the index of the first element after this one and all that
        // it contains. In `<a><b/><c/></a>` b gets 2, c gets 3 and a gets 3.
        node.next |= static_cast<std::uint32_t>(_document._nodes.size());
        // What follows an element at the top is not its tail.
        if (_open.empty())
            node.end = Document::NoTail;
        else
            OpenSlot(Slot::Tail, closed, end);
        return end;
    }

    std::size_t ReadInstruction(std::size_t markup)
    {
        const std::size_t target = markup + 2;
        if (!IsNameStart(At(target)))
            StopAt(target);
        // The content is passed over unread. The slot stays open, so characters before and after
        // the instruction join into one text.
        return After("?>", NameEnd(_text, target));
    }

    std::size_t ReadDeclaration(std::size_t markup)
    {
        const std::string_view rest = _text.substr(markup);
        // The search starts behind the opening dashes, so that those of `<!-->` do not also close
        // it.
        if (rest.starts_with("<!--"))
            return After("-->", markup + 4);
        if (rest.starts_with("<![CDATA[")) {
            // When nothing is found, npos + 3 wraps around to 2. No real end can have that value,
            // as it lies at least 12 past `markup`.
            const std::size_t end = _text.find("]]>", markup + 9) + 3;
            if (end == std::string_view::npos + 3)
                Stop(KOVFileFault::Corrupt, markup + 8);
            AddCharacterData(_text.substr(markup + 9, end - 3 - markup - 9));
            return end;
        }
        if (rest.starts_with("<!DOCTYPE")) {
            if (!_open.empty())
                Stop(KOVFileFault::Corrupt, markup);
            // Starts behind the "<!" of the DOCTYPE itself, so that its own '>' is met at a depth
            // of zero.
            return ReadDoctype(markup + 2);
        }
        // A piece of one of them, cut.
        for (const std::string_view start : {"<!--", "<![CDATA[", "<!DOCTYPE"})
            if (start.starts_with(rest))
                Stop(KOVFileFault::Truncated, _text.size());
        Stop(KOVFileFault::Corrupt, markup);
    }

    /// Passes over the declarations, with their quoted strings, comments and instructions, nested to any depth.
    std::size_t ReadDoctype(std::size_t at)
    {
        // Counts the declarations open inside the DOCTYPE. In `<!DOCTYPE a [<!ENTITY b "x>y">]>`
        // the ENTITY raises it to 1, the '>' in quotes is passed with its string, the next lowers
        // it to 0 and the last ends the DOCTYPE.
        std::size_t depth = 0;
        while (at < _text.size()) {
            const char character = _text[at];
            // Has to come before the next case, which would match "<![" as well and count it as a
            // declaration.
            if (character == '<' && At(at + 1) == '!' && At(at + 2) == '[') {
                at = PassIgnoredSection(at);
            } else if (character == '<' && At(at + 1) == '!' && At(at + 2) != '-') {
                at += 2;
                ++depth;
            } else if (character == '"' || character == '\'') {
                // The quote found here is itself what is searched for. An apostrophe in a comment
                // does not get this far, as the comment is passed in one step.
                at = After(std::string_view(&_text[at], 1), at + 1);
            } else if (character == '<' && At(at + 1) == '?') {
                at = After("?>", at + 2);
            } else if (character == '<' && _text.substr(at).starts_with("<!--")) {
                at = After("-->", at + 4);
            } else if (character == '<') {
                const std::string_view rest = _text.substr(at);
                Stop(std::string_view("<!--").starts_with(rest) ? KOVFileFault::Truncated : KOVFileFault::Corrupt, at);
            } else if (character == '>') {
                if (depth == 0)
                    return at + 1;
                --depth;
                ++at;
            } else {
                ++at;
            }
        }
        Stop(KOVFileFault::Truncated, at);
    }

    std::size_t PassIgnoredSection(std::size_t at)
    {
        // Counts the sections nested in this one, whose own "<![" is skipped first. Quotes have no
        // meaning here, unlike in ReadDoctype.
        std::size_t depth = 0;
        for (at += 3; at < _text.size();) {
            if (_text.substr(at).starts_with("<![")) {
                at += 3;
                ++depth;
            } else if (_text.substr(at).starts_with("]]>")) {
                at += 3;
                if (depth == 0)
                    return at;
                --depth;
            } else {
                ++at;
            }
        }
        Stop(KOVFileFault::Truncated, at);
    }

    /// Where the characters that follow belong: the text of an open element, or the tail of one just ended.
    void OpenSlot(Slot slot, std::uint32_t element, std::size_t at)
    {
        _slot = slot;
        _slotElement = element;
        _slotStart = at;
        _slotRawEnd = at;
        // `_decoded` may still hold older characters, which does no harm, as Decode assigns it
        // anew.
        _slotDecoded = false;
    }

    /// Characters, between two pieces of markup.
    void AddCharacters(std::size_t from, std::size_t to)
    {
        // Characters outside the elements at the top have no slot and are dropped.
        if (_slot == Slot::None || from == to)
            return;
        const std::string_view raw = _text.substr(from, to - from);
        // Text and Tail can find a run again only if it starts where the slot does and goes on to
        // the next '<'. In `<a>x<!--c-->y</a>` the x passes this test, but the y starts later, so
        // both are decoded into "xy".
        if (!_slotDecoded && from == _slotStart && IsVerbatim(raw, false)) {
            _slotRawEnd = to;
            return;
        }
        Decode();
        AppendDecoded(raw, false, _piece, _decoded);
    }

    void AddCharacterData(std::string_view data)
    {
        if (_slot == Slot::None || data.empty())
            return;
        // Decoded even when the characters need no change, because the brackets around them stand
        // in the bytes.
        Decode();
        // Only ends of line are converted.
        _piece.clear();
        // A carriage return before a line feed is dropped and any other becomes a line feed, so
        // "a\r\nb\rc" has two line feeds afterwards. References such as `&amp;` stay as written.
        for (std::size_t at = 0; at < data.size(); ++at) {
            if (data[at] != '\r')
                _piece += data[at];
            else if (at + 1 == data.size() || data[at + 1] != '\n')
                _piece += '\n';
        }
        _decoded += host::ToUtf8(_piece);
    }

    /// From now on the slot's characters are decoded, starting with those read so far.
    void Decode()
    {
        if (_slotDecoded)
            return;
        _slotDecoded = true;
        // These bytes passed IsVerbatim in AddCharacters, or there are none yet, so a plain copy
        // is already their decoded form.
        _decoded.assign(_text.substr(_slotStart, _slotRawEnd - _slotStart));
    }

    void CloseSlot()
    {
        // A slot that was never decoded leaves no trace in the node: its characters are found in
        // the text again, from the end of the tag or from `end`.
        if (_slot == Slot::Text && _slotDecoded)
            Add(_document._texts, Document::TextMark, _slotElement, Kept(_decoded));
        else if (_slot == Slot::Tail && _slotDecoded)
            _document._nodes[_slotElement].end = Document::TailMark | Kept(_decoded);
        _slot = Slot::None;
    }

    KOVLightXmlDocument& _document;
    std::string_view _text;
    /// The indices of the open elements.
    std::vector<std::uint32_t> _open;
    Slot _slot = Slot::None;
    std::uint32_t _slotElement = 0;
    std::size_t _slotStart = 0;
    // The run from `_slotStart` to here counts only until `_slotDecoded` is set; from then on
    // `_decoded` holds all of the slot's characters.
    std::size_t _slotRawEnd = 0;
    bool _slotDecoded = false;
    /// The slot's characters so far, decoded, and a piece of them.
    std::string _decoded;
    std::string _piece;
    /// The decoded values of a tag's attributes.
    std::string _values;
};

KOVLightXmlDocument::KOVLightXmlDocument(std::string_view bytes)
{
    if (std::optional<std::string> converted = ConvertedToUtf8(bytes)) {
        // Moved into the document before the view is taken, so that the view points at the copy
        // that stays. Without a conversion the text remains the caller's bytes, which must then
        // outlive the document.
        _converted = std::move(*converted);
        bytes = _converted;
    }
    // The offsets are counted in the text as UTF-8, which can be longer than the file.
    if (bytes.size() >= MaxBytes) {
        _fault = Fault{KOVFileFault::TooComplex};
        return;
    }
    // The byte order mark is left out, and all offsets count from behind it.
    _text = bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
    // What comes after a zero byte is not text.
    if (const std::size_t zero = _text.find('\0'); zero != std::string_view::npos) {
        _text = _text.substr(0, zero);
        _endsAtZero = true;
    }
    try {
        KOVLightXmlReader(*this).Read();
    } catch (const KOVLightXmlReader::Stopped& stopped) {
        // A fault can be placed past the end of the text, hence the minimum. The line is passed on
        // for Corrupt alone; 0 means that there is none.
        const int line = LineAt(_text, std::min(stopped.at, _text.size()));
        _fault = Fault{stopped.fault, stopped.fault == KOVFileFault::Corrupt ? line : 0, stopped.element};
    }
}

KOVLightXmlDocument::~KOVLightXmlDocument() = default;

std::size_t KOVLightXmlDocument::HeldBytes() const
{
    // Counts a converted copy of the text but not the caller's own bytes.
    return _converted.capacity() + _nodes.size() * sizeof(Node) +
           (_names.size() + _texts.size() + _attributes.size()) * sizeof(Decoded) + _store.HeldBytes();
}

const char* KOVLightXmlDocument::DecodedOf(const std::deque<Decoded>& table, std::uint32_t mark,
                                           std::uint32_t index) const
{
    if ((_nodes[index].next & mark) == 0)
        return nullptr;
    // The bisection needs the table sorted by node, which Add keeps up by appending in reading
    // order.
    return _store.At(std::ranges::lower_bound(table, index, {}, &Decoded::node)->reference);
}

std::string_view KOVLightXmlDocument::TextAt(const char*& place)
{
    std::size_t length = 0;
    // Moves `place` behind the text it returns, so that repeated calls give the values of a tag
    // one after the other. AC 02 gives 0x2C + (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*place++);
        length |= std::size_t{byte & 0x7Fu} << shift;
        if (byte < 0x80)
            break;
    }
    const std::string_view text(place, length);
    place += length;
    return text;
}

std::string_view KOVLightXmlDocument::TagAfterName(const Node& node) const
{
    const std::size_t nameEnd = NameEnd(_text, node.tag + 1);
    std::size_t at = nameEnd;
    // Looks for no end of the text, because the reader has already found the closing quotes and
    // the '>' of a tag that it accepted.
    while (_text[at] != '>')
        at = _text[at] == '"' || _text[at] == '\'' ? _text.find(_text[at], at + 1) + 1 : at + 1;
    if (_text[at - 1] == '/')
        --at;
    return _text.substr(nameEnd, at - nameEnd);
}

std::string_view KOVLightXmlDocument::RunFrom(std::uint32_t offset) const
{
    // Right only for a run that was not decoded, since it stops at whatever markup comes next, a
    // comment included.
    const std::size_t end = _text.find('<', offset);
    return _text.substr(offset, (end == std::string_view::npos ? _text.size() : end) - offset);
}

std::uint32_t KOVLightXmlDocument::Store::Keep(std::string_view text)
{
    char length[MostLengthBytes];
    const auto lengthBytes = static_cast<std::size_t>(PutLength(length, text.size()) - length);
    const auto [place, reference] = Place(lengthBytes + text.size());
    if (!place)
        return None;
    std::memcpy(place, length, lengthBytes);
    // An empty view may have a null pointer, which memcpy must not be given even for zero bytes.
    if (!text.empty())
        std::memcpy(place + lengthBytes, text.data(), text.size());
    return reference;
}

std::uint32_t KOVLightXmlDocument::Store::KeepBytes(std::string_view bytes)
{
    const auto [place, reference] = Place(bytes.size());
    if (!place)
        return None;
    std::memcpy(place, bytes.data(), bytes.size());
    return reference;
}

std::pair<char*, std::uint32_t> KOVLightXmlDocument::Store::Place(std::size_t size)
{
    // A large text starts a page of its own, a small one the block's free place.
    const bool large = size > PageSize;
    // A large text takes one entry in `_pages` however long it is, as only its start is referred
    // to. A block takes one for each of its pages, so that references can point into the middle of
    // it.
    const std::size_t pages = large ? 1 : BlockSize / PageSize;
    // What is left of a block is given up when a small text does not fit. A large text leaves the
    // free place alone, and small ones go on filling it afterwards.
    if (large || size > _left) {
        // Keeps references below 31 bits. The None returned here ends the reading as TooComplex in
        // Checked.
        if ((_pages.size() + pages) << PageBits >= MaxBytes)
            return {nullptr, None};
        char* block = _blocks.emplace_back(std::make_unique_for_overwrite<char[]>(large ? size : BlockSize)).get();
        _held += large ? size : BlockSize;
        // A reference is the number of a page shifted by PageBits, plus the offset in it. It can
        // be counted on across a whole block, as the block's pages are entered in sequence.
        const auto first = static_cast<std::uint32_t>(_pages.size() << PageBits);
        for (std::size_t page = 0; page < pages; ++page)
            _pages.push_back(block + page * PageSize);
        if (large)
            return {block, first};
        _free = block;
        _freeReference = first;
        _left = BlockSize;
    }
    const std::pair<char*, std::uint32_t> place{_free, _freeReference};
    _free += size;
    _freeReference += static_cast<std::uint32_t>(size);
    _left -= size;
    return place;
}

std::string_view KOVLightXmlElementItf::Name() const
{
    if (const char* decoded = _document->DecodedOf(_document->_names, KOVLightXmlDocument::NameMark, _index))
        return KOVLightXmlDocument::TextAt(decoded);
    const std::string_view text = _document->_text;
    const std::uint32_t tag = _document->NodeAt(_index).tag;
    return text.substr(tag + 1, NameEnd(text, tag + 1) - tag - 1);
}

std::string_view KOVLightXmlElementItf::LocalName() const
{
    const std::string_view name = Name();
    // Cuts at the first colon, so "svg:path" gives "path". The prefix is not looked up.
    const std::size_t colon = name.find(':');
    return name.substr(colon == std::string_view::npos ? 0 : colon + 1);
}

KOVLightXmlElementItf::Attributes KOVLightXmlElementItf::GetAttributes() const
{
    // The attributes end where the tag does, at its '/' or '>'.
    const std::string_view text = _document->_text;
    const std::uint32_t tag = _document->NodeAt(_index).tag;
    return {text.substr(NameEnd(text, tag + 1)),
            _document->DecodedOf(_document->_attributes, KOVLightXmlDocument::AttributesMark, _index)};
}

std::string_view KOVLightXmlElementItf::Attribute(std::string_view attributeName) const
{
    // Walks from the first attribute on, as decoded values can only be read in sequence. The first
    // of two equal names wins, and a missing attribute looks the same as an empty one.
    for (const auto& [name, value] : GetAttributes())
        if (name == attributeName)
            return value;
    return {};
}

KOVLightXmlElementItf::Children KOVLightXmlElementItf::GetChildren() const
{
    // The first child comes right after its parent in the list. Without children the following
    // index is `_index + 1` too, so the range is empty.
    return {_document, _index + 1, KOVLightXmlDocument::NextOf(_document->NodeAt(_index))};
}

std::optional<KOVLightXmlElementItf> KOVLightXmlElementItf::FirstChild(std::string_view childName) const
{
    for (const KOVLightXmlElementItf child : GetChildren())
        if (child.Name() == childName)
            return child;
    return std::nullopt;
}

std::string_view KOVLightXmlElementItf::Text() const
{
    if (const char* decoded = _document->DecodedOf(_document->_texts, KOVLightXmlDocument::TextMark, _index))
        return KOVLightXmlDocument::TextAt(decoded);
    const std::string_view tag = _document->TagAfterName(_document->NodeAt(_index));
    const std::string_view text = _document->_text;
    // The view ends just before the tag's '/' or '>', so its end, taken as an offset, tells an
    // empty element from one with a text.
    const auto tagEnd = static_cast<std::size_t>(tag.data() + tag.size() - text.data());
    if (text[tagEnd] == '/')
        return {};
    return _document->RunFrom(static_cast<std::uint32_t>(tagEnd + 1));
}

std::string_view KOVLightXmlElementItf::Tail() const
{
    const std::uint32_t end = _document->NodeAt(_index).end;
    if ((end & KOVLightXmlDocument::TailMark) == 0)
        return _document->RunFrom(end);
    // Has to be ruled out before the mark is taken off, as the rest of this value is no reference.
    if (end == KOVLightXmlDocument::NoTail)
        return {};
    const char* decoded = _document->_store.At(end & ~KOVLightXmlDocument::TailMark);
    return KOVLightXmlDocument::TextAt(decoded);
}

void KOVLightXmlElementItf::Attributes::Iterator::Load()
{
    const auto attribute = NextAttribute(_rest);
    if (!attribute) {
        _current = {};
        return;
    }
    _current = *attribute;
    // The place in the store moves on only for a value that was stored, so every attribute must be
    // loaded exactly once and in order.
    if (_decoded && !IsVerbatim(_current.second, true))
        _current.second = KOVLightXmlDocument::TextAt(_decoded);
}

KOVLightXmlElementItf::Children::Iterator& KOVLightXmlElementItf::Children::Iterator::operator++()
{
    // Jumps over everything inside the current child to its next sibling, or to the end of the
    // parent's range.
    _index = KOVLightXmlDocument::NextOf(_document->NodeAt(_index));
    return *this;
}

namespace host {

std::unique_ptr<KOVLightXmlDocument> ReadXml(std::string_view bytes)
{
    auto document = std::make_unique<KOVLightXmlDocument>(bytes);
    // The message names the line of a Corrupt fault, or the element that was nested too deep; for
    // other faults it is empty.
    if (const auto& fault = document->GetFault())
        throw KOVFileError{fault->fault, fault->line > 0 ? "line " + std::to_string(fault->line) : fault->element};
    return document;
}

} // namespace host

std::unique_ptr<KOVLightXmlDocument> KOVLightXmlParser::Parse(std::string_view bytes, int* faultLine)
{
    auto document = std::make_unique<KOVLightXmlDocument>(bytes);
    const auto& fault = document->GetFault();
    // Written on success as well, as 0. A null result with a line of 0 is a fault that has no
    // line, such as a truncated text.
    if (faultLine)
        *faultLine = fault ? fault->line : 0;
    return fault ? nullptr : std::move(document);
}

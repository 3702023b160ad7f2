#include "readers/Xml.h"

#include "files/FileError.h"
#include "readers/Text.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int MaxNesting = 200;
/// As many as a drawing takes primitives.
constexpr std::size_t MaxElements = 1'000'000;
/// Offsets have 32 bits.
constexpr std::size_t MaxBytes = std::size_t{1} << 31;

bool IsNameStart(char character)
{
    return host::IsLetter(character) || character == '_' || character == ':' ||
           static_cast<unsigned char>(character) >= 0x80;
}

bool IsNameCharacter(char character)
{
    return IsNameStart(character) || host::IsDigit(character) || character == '-' || character == '.';
}

/// The character there, or zero past the end.
char At(std::string_view text, std::size_t at)
{
    return at < text.size() ? text[at] : '\0';
}

std::size_t NameEnd(std::string_view text, std::size_t from)
{
    while (from < text.size() && IsNameCharacter(text[from]))
        ++from;
    return from;
}

std::size_t SpaceEnd(std::string_view text, std::size_t from)
{
    while (from < text.size() && host::IsSpace(text[from]))
        ++from;
    return from;
}

/// Whether the text stands in the bytes as the reader gives it: no reference, no end of line to convert, and, in an
/// attribute, no white space to make a space.
bool IsVerbatim(std::string_view raw, bool inAttribute)
{
    return raw.find_first_of(inAttribute ? "&\r\n\t" : "&\r") == std::string_view::npos && host::IsPlainUtf8(raw);
}

void AppendCharacter(std::uint32_t code, std::string& text)
{
    // As far as the code goes, whatever it is: ToUtf8 takes what isn't a character for Latin-1 afterwards.
    const auto byte = [&](std::uint32_t value) { text += static_cast<char>(value & 0xFF); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | code >> 6);
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | code >> 12);
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | code >> 18);
        byte(0x80 | (code >> 12 & 0x3F));
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

/// The length of the reference at the front, which starts with '&', once its character is appended; 0 when it is
/// none of the five named ones or a number, and then stands as it is.
std::size_t AppendReference(std::string_view rest, std::string& text)
{
    constexpr std::pair<std::string_view, char> named[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& [reference, character] : named) {
        if (rest.starts_with(reference)) {
            text += character;
            return reference.size();
        }
    }
    if (!rest.starts_with("&#"))
        return 0;
    const bool hexadecimal = rest.starts_with("&#x");
    std::size_t at = hexadecimal ? 3 : 2;
    const std::size_t digitsStart = at;
    std::uint32_t code = 0;
    for (; at < rest.size() && rest[at] != ';'; ++at) {
        const char digit = rest[at];
        const auto lower = static_cast<char>(digit | ' ');
        if (host::IsDigit(digit))
            code = code * (hexadecimal ? 16 : 10) + static_cast<std::uint32_t>(digit - '0');
        else if (hexadecimal && lower >= 'a' && lower <= 'f')
            code = code * 16 + static_cast<std::uint32_t>(lower - 'a' + 10);
        else
            return 0;
    }
    if (at == rest.size() || at == digitsStart)
        return 0;
    AppendCharacter(code, text);
    return at + 1;
}

/// Character data as the reader gives it: references decoded, each end of line a line feed or, in an attribute, each
/// white space a space. Appended to `text`, through `piece`.
void AppendDecoded(std::string_view raw, bool inAttribute, std::string& piece, std::string& text)
{
    piece.clear();
    while (!raw.empty()) {
        const std::size_t special = raw.find_first_of(inAttribute ? "&\r\n\t" : "&\r");
        piece += raw.substr(0, special);
        if (special == std::string_view::npos)
            break;
        raw.remove_prefix(special);
        std::size_t length = 1;
        if (raw.front() == '&') {
            length = AppendReference(raw, piece);
            if (length == 0) {
                piece += '&';
                length = 1;
            }
        } else {
            piece += inAttribute ? ' ' : '\n';
            if (raw.starts_with("\r\n"))
                length = 2;
        }
        raw.remove_prefix(length);
    }
    text += host::ToUtf8(piece);
}

char16_t Unit16(std::string_view bytes, std::size_t at, bool bigEndian)
{
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
}

std::string FromUtf16(std::string_view bytes, bool bigEndian)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const char16_t lead = Unit16(bytes, at, bigEndian);
        if (lead < 0xD800 || lead >= 0xE000) {
            AppendCharacter(lead, text);
        } else if (lead < 0xDC00 && at + 3 < bytes.size()) {
            // A surrogate without its pair is dropped.
            const char16_t trail = Unit16(bytes, at + 2, bigEndian);
            if (trail >= 0xDC00 && trail < 0xE000) {
                AppendCharacter(0x10000 + ((lead & 0x3FFu) << 10) + (trail & 0x3FFu), text);
                at += 2;
            }
        }
    }
    return text;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian)
{
    std::string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t at = 0; at + 3 < bytes.size(); at += 4) {
        std::uint32_t code = 0;
        for (int index = 0; index < 4; ++index)
            code |= std::uint32_t{static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(index)])}
                    << (bigEndian ? 24 - 8 * index : 8 * index);
        AppendCharacter(code, text);
    }
    return text;
}

std::string FromLatin1(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        AppendCharacter(static_cast<unsigned char>(byte), text);
    return text;
}

/// The encoding that the declaration names, in lower case; empty when there is none. The declaration is taken as
/// well-formed: the first "en" after its name starts the encoding.
std::string DeclaredEncoding(std::string_view bytes)
{
    if (!bytes.starts_with("<?xml") || bytes.size() < 6 || !host::IsSpace(bytes[5]))
        return {};
    const std::size_t name = bytes.find("en", 6);
    if (name == std::string_view::npos || bytes.substr(6, name - 6).find('?') != std::string_view::npos ||
        !bytes.substr(name).starts_with("encoding"))
        return {};
    std::size_t at = SpaceEnd(bytes, name + 8);
    if (At(bytes, at) != '=')
        return {};
    at = SpaceEnd(bytes, at + 1);
    const char quote = At(bytes, at) == '"' ? '"' : '\'';
    if (At(bytes, at) != quote)
        return {};
    const std::size_t end = NameEnd(bytes, at + 1);
    return At(bytes, end) == quote ? host::Lowered(bytes.substr(at + 1, end - at - 1)) : std::string();
}

/// The text in UTF-8, when the bytes are in another encoding: one that a byte order mark or the first characters
/// show, or Latin-1 when the declaration names it. Nothing for UTF-8.
std::optional<std::string> ConvertedToUtf8(std::string_view bytes)
{
    const auto starts = [&](std::initializer_list<unsigned char> prefix) {
        return bytes.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), bytes.begin(), [](unsigned char expected, char byte) {
                   return expected == static_cast<unsigned char>(byte);
               });
    };
    if (starts({0, 0, 0xFE, 0xFF}) || starts({0, 0, 0, '<'}))
        return FromUtf32(bytes, true);
    if (starts({0xFF, 0xFE, 0, 0}) || starts({'<', 0, 0, 0}))
        return FromUtf32(bytes, false);
    if (starts({0xFE, 0xFF}) || starts({0, '<'}))
        return FromUtf16(bytes, true);
    if (starts({0xFF, 0xFE}) || starts({'<', 0}))
        return FromUtf16(bytes, false);
    if (const std::string encoding = DeclaredEncoding(bytes); encoding == "iso-8859-1" || encoding == "latin1")
        return FromLatin1(bytes);
    return std::nullopt;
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

    struct Stopped
    {
        KOVFileFault fault;
        std::size_t at;
        std::string element;
    };

private:
    using Node = KOVLightXmlDocument::Node;

    enum class Slot
    {
        None,
        Text,
        Tail
    };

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
    char At(std::size_t at) const { return ::At(_text, at); }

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
        CloseSlot();
        if (_document._nodes.size() == MaxElements)
            Stop(KOVFileFault::TooComplex, markup);
        if (_open.size() > MaxNesting)
            throw Stopped{KOVFileFault::TooComplex, markup, host::ToUtf8(name)};
        const auto index = static_cast<std::uint32_t>(_document._nodes.size());
        _document._nodes.push_back({.tag = static_cast<std::uint32_t>(markup), .end = 0, .next = 0});
        if (!host::IsPlainUtf8(name))
            _document.DecodedFor(index).name = _document._store.Keep(host::ToUtf8(name));

        const std::size_t end = ReadAttributes(index, nameEnd);
        if (_text[end - 1] == '>' && _text[end - 2] == '/') {
            _open.push_back(index);
            return Close(end);
        }
        _open.push_back(index);
        OpenSlot(Slot::Text, index, end);
        return end;
    }

    /// Just after the tag's end.
    std::size_t ReadAttributes(std::uint32_t index, std::size_t at)
    {
        _attributes.clear();
        bool verbatim = true;
        while (true) {
            const std::size_t spaceEnd = SpaceEnd(_text, at);
            const char next = At(spaceEnd);
            if (next == '>')
                return FinishAttributes(index, verbatim, spaceEnd + 1);
            if (next == '/') {
                if (At(spaceEnd + 1) != '>')
                    StopAt(spaceEnd + 1);
                return FinishAttributes(index, verbatim, spaceEnd + 2);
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
            const std::size_t close = _text.find(_text[quote], quote + 1);
            // Cut short, unless a quote is missing before the end of some tag.
            if (close == std::string_view::npos)
                Stop(KOVFileFault::Corrupt, quote);
            const std::string_view value = _text.substr(quote + 1, close - quote - 1);
            const bool isVerbatim = IsVerbatim(value, true);
            verbatim = verbatim && isVerbatim;
            _attributes.push_back({_text.substr(spaceEnd, nameEnd - spaceEnd), value, isVerbatim});
            at = close + 1;
            if (IsNameStart(At(at)))
                StopAt(at);
        }
    }

    std::size_t FinishAttributes(std::uint32_t index, bool verbatim, std::size_t end)
    {
        if (verbatim)
            return end;
        std::vector<KOVLightXmlElementItf::AttributeItf>& decoded = _document._attributes.emplace_back();
        decoded.reserve(_attributes.size() + 1);
        for (const auto& [name, value, isVerbatim] : _attributes) {
            std::string_view kept = value;
            if (!isVerbatim) {
                _decoded.clear();
                AppendDecoded(value, true, _piece, _decoded);
                kept = _document._store.Keep(_decoded);
            }
            decoded.emplace_back(name, kept);
        }
        decoded.emplace_back();
        _document.DecodedFor(index).attributes = decoded.data();
        return end;
    }

    std::size_t ReadEndTag(std::size_t markup)
    {
        if (_open.empty())
            StopAt(markup);
        const std::size_t nameStart = markup + 2;
        const std::size_t nameEnd = NameEnd(_text, nameStart);
        const std::string_view name = _text.substr(nameStart, nameEnd - nameStart);
        const Node& node = _document._nodes[_open.back()];
        const std::string_view openInBytes = _text.substr(node.tag + 1, NameEnd(_text, node.tag + 1) - node.tag - 1);
        if (name != openInBytes) {
            // Cut within the name.
            if (nameEnd == _text.size() && openInBytes.starts_with(name))
                Stop(KOVFileFault::Truncated, nameEnd);
            Stop(KOVFileFault::Corrupt, markup);
        }
        const std::size_t close = SpaceEnd(_text, nameEnd);
        if (At(close) != '>')
            StopAt(close);
        CloseSlot();
        return Close(close + 1);
    }

    /// Ends the innermost open element just before `end`.
    std::size_t Close(std::size_t end)
    {
        const std::uint32_t index = _open.back();
        _open.pop_back();
        Node& node = _document._nodes[index];
        node.end = static_cast<std::uint32_t>(end);
        node.next = static_cast<std::uint32_t>(_document._nodes.size());
        if (_open.empty())
            _document.DecodedFor(index).tail = _document._store.Keep({});
        else
            OpenSlot(Slot::Tail, index, end);
        return end;
    }

    std::size_t ReadInstruction(std::size_t markup)
    {
        const std::size_t target = markup + 2;
        if (!IsNameStart(At(target)))
            StopAt(target);
        return After("?>", NameEnd(_text, target));
    }

    std::size_t ReadDeclaration(std::size_t markup)
    {
        const std::string_view rest = _text.substr(markup);
        if (rest.starts_with("<!--"))
            return After("-->", markup + 4);
        if (rest.starts_with("<![CDATA[")) {
            const std::size_t end = _text.find("]]>", markup + 9) + 3;
            if (end == std::string_view::npos + 3)
                Stop(KOVFileFault::Corrupt, markup + 8);
            AddCharacterData(_text.substr(markup + 9, end - 3 - markup - 9));
            return end;
        }
        if (rest.starts_with("<!DOCTYPE")) {
            if (!_open.empty())
                Stop(KOVFileFault::Corrupt, markup);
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
        std::size_t depth = 0;
        while (at < _text.size()) {
            const char character = _text[at];
            if (character == '<' && At(at + 1) == '!' && At(at + 2) == '[') {
                at = PassIgnoredSection(at);
            } else if (character == '<' && At(at + 1) == '!' && At(at + 2) != '-') {
                at += 2;
                ++depth;
            } else if (character == '"' || character == '\'') {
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
    void OpenSlot(Slot slot, std::uint32_t index, std::size_t at)
    {
        _slot = slot;
        _slotIndex = index;
        _slotStart = at;
        _slotRawEnd = at;
        _slotDecoded = false;
    }

    /// Characters, between two pieces of markup.
    void AddCharacters(std::size_t from, std::size_t to)
    {
        if (_slot == Slot::None || from == to)
            return;
        const std::string_view raw = _text.substr(from, to - from);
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
        Decode();
        // Only ends of line are converted.
        _piece.clear();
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
        _decoded.assign(_text.substr(_slotStart, _slotRawEnd - _slotStart));
    }

    void CloseSlot()
    {
        if (_slot != Slot::None && _slotDecoded) {
            KOVLightXmlDocument::Decoded& decoded = _document.DecodedFor(_slotIndex);
            (_slot == Slot::Text ? decoded.text : decoded.tail) = _document._store.Keep(_decoded);
        }
        _slot = Slot::None;
    }

    struct PendingAttribute
    {
        std::string_view name;
        std::string_view value;
        bool isVerbatim;
    };

    KOVLightXmlDocument& _document;
    std::string_view _text;
    std::vector<std::uint32_t> _open;
    std::vector<PendingAttribute> _attributes;
    Slot _slot = Slot::None;
    std::uint32_t _slotIndex = 0;
    std::size_t _slotStart = 0;
    std::size_t _slotRawEnd = 0;
    bool _slotDecoded = false;
    /// The slot's characters so far, decoded, and a piece of them.
    std::string _decoded;
    std::string _piece;
};

KOVLightXmlDocument::KOVLightXmlDocument(std::string_view bytes)
{
    if (bytes.size() >= MaxBytes) {
        _fault = Fault{KOVFileFault::TooComplex};
        return;
    }
    if (std::optional<std::string> converted = ConvertedToUtf8(bytes)) {
        _converted = std::move(*converted);
        bytes = _converted;
    }
    _text = bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
    // What comes after a zero byte is not text.
    if (const std::size_t zero = _text.find('\0'); zero != std::string_view::npos) {
        _text = _text.substr(0, zero);
        _endsAtZero = true;
    }
    try {
        KOVLightXmlReader(*this).Read();
    } catch (const KOVLightXmlReader::Stopped& stopped) {
        const auto line =
            static_cast<int>(std::count(
                _text.begin(), _text.begin() + static_cast<std::ptrdiff_t>(std::min(stopped.at, _text.size())), '\n')) +
            1;
        _fault = Fault{stopped.fault, stopped.fault == KOVFileFault::Corrupt ? line : 0, stopped.element};
    }
}

KOVLightXmlDocument::~KOVLightXmlDocument() = default;

std::size_t KOVLightXmlDocument::HeldBytes() const
{
    std::size_t attributes = 0;
    for (const auto& decoded : _attributes)
        attributes += sizeof decoded + decoded.capacity() * sizeof decoded.front();
    return _converted.capacity() + _nodes.size() * sizeof(Node) + _decoded.size() * sizeof(Decoded) + attributes +
           _store.HeldBytes();
}

KOVLightXmlDocument::Decoded& KOVLightXmlDocument::DecodedFor(std::uint32_t index)
{
    Node& node = _nodes[index];
    if (node.decoded == None) {
        node.decoded = static_cast<std::uint32_t>(_decoded.size());
        _decoded.emplace_back();
    }
    return _decoded[node.decoded];
}

std::string_view KOVLightXmlDocument::TagAfterName(const Node& node) const
{
    const std::size_t nameEnd = NameEnd(_text, node.tag + 1);
    std::size_t at = nameEnd;
    while (_text[at] != '>')
        at = _text[at] == '"' || _text[at] == '\'' ? _text.find(_text[at], at + 1) + 1 : at + 1;
    if (_text[at - 1] == '/')
        --at;
    return _text.substr(nameEnd, at - nameEnd);
}

std::string_view KOVLightXmlDocument::RunFrom(std::uint32_t offset) const
{
    const std::size_t end = _text.find('<', offset);
    return _text.substr(offset, (end == std::string_view::npos ? _text.size() : end) - offset);
}

std::string_view KOVLightXmlDocument::Store::Keep(std::string_view text)
{
    static constexpr char nothing[1] = "";
    constexpr std::size_t blockSize = 64 * 1024;
    if (text.empty())
        return {nothing, 0};
    char* place = nullptr;
    if (text.size() > blockSize / 8) {
        place = _blocks.emplace_back(std::make_unique_for_overwrite<char[]>(text.size())).get();
        _held += text.size();
    } else {
        if (text.size() > _left) {
            _free = _blocks.emplace_back(std::make_unique_for_overwrite<char[]>(blockSize)).get();
            _left = blockSize;
            _held += blockSize;
        }
        place = _free;
        _free += text.size();
        _left -= text.size();
    }
    std::memcpy(place, text.data(), text.size());
    return {place, text.size()};
}

std::string_view KOVLightXmlElementItf::Name() const
{
    const KOVLightXmlDocument::Node& node = _document->NodeAt(_index);
    if (const auto* decoded = _document->DecodedOf(node); decoded && decoded->name.data())
        return decoded->name;
    const std::string_view text = _document->_text;
    return text.substr(node.tag + 1, NameEnd(text, node.tag + 1) - node.tag - 1);
}

std::string_view KOVLightXmlElementItf::LocalName() const
{
    const std::string_view name = Name();
    const std::size_t colon = name.find(':');
    return name.substr(colon == std::string_view::npos ? 0 : colon + 1);
}

KOVLightXmlElementItf::Attributes KOVLightXmlElementItf::GetAttributes() const
{
    const KOVLightXmlDocument::Node& node = _document->NodeAt(_index);
    if (const auto* decoded = _document->DecodedOf(node); decoded && decoded->attributes)
        return {{}, decoded->attributes};
    return {_document->TagAfterName(node), nullptr};
}

std::string_view KOVLightXmlElementItf::Attribute(std::string_view attributeName) const
{
    for (const auto& [name, value] : GetAttributes())
        if (name == attributeName)
            return value;
    return {};
}

KOVLightXmlElementItf::Children KOVLightXmlElementItf::GetChildren() const
{
    return {_document, _index + 1, _document->NodeAt(_index).next};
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
    const KOVLightXmlDocument::Node& node = _document->NodeAt(_index);
    if (const auto* decoded = _document->DecodedOf(node); decoded && decoded->text.data())
        return decoded->text;
    const std::string_view tag = _document->TagAfterName(node);
    const std::string_view text = _document->_text;
    const auto tagEnd = static_cast<std::size_t>(tag.data() + tag.size() - text.data());
    if (text[tagEnd] == '/')
        return {};
    return _document->RunFrom(static_cast<std::uint32_t>(tagEnd + 1));
}

std::string_view KOVLightXmlElementItf::Tail() const
{
    const KOVLightXmlDocument::Node& node = _document->NodeAt(_index);
    if (const auto* decoded = _document->DecodedOf(node); decoded && decoded->tail.data())
        return decoded->tail;
    return _document->RunFrom(node.end);
}

void KOVLightXmlElementItf::Attributes::Iterator::Load()
{
    if (_decoded) {
        if (_decoded->first.data())
            _current = *_decoded;
        else
            _decoded = nullptr;
        return;
    }
    const std::size_t start = SpaceEnd(_rest, 0);
    if (start == _rest.size()) {
        _rest = {};
        return;
    }
    const std::size_t nameEnd = NameEnd(_rest, start);
    const std::size_t quote = SpaceEnd(_rest, SpaceEnd(_rest, nameEnd) + 1);
    const std::size_t close = _rest.find(_rest[quote], quote + 1);
    _current = {_rest.substr(start, nameEnd - start), _rest.substr(quote + 1, close - quote - 1)};
    _rest.remove_prefix(close + 1);
}

KOVLightXmlElementItf::Attributes::Iterator& KOVLightXmlElementItf::Attributes::Iterator::operator++()
{
    if (_decoded)
        ++_decoded;
    Load();
    return *this;
}

KOVLightXmlElementItf::Children::Iterator& KOVLightXmlElementItf::Children::Iterator::operator++()
{
    _index = _document->NodeAt(_index).next;
    return *this;
}

namespace host {

std::unique_ptr<KOVLightXmlDocument> ReadXml(std::string_view bytes)
{
    auto document = std::make_unique<KOVLightXmlDocument>(bytes);
    if (const auto& fault = document->GetFault())
        throw KOVFileError{fault->fault, fault->line > 0 ? "line " + std::to_string(fault->line) : fault->element};
    return document;
}

} // namespace host

std::unique_ptr<KOVLightXmlDocument> KOVLightXmlParser::Parse(std::string_view bytes, int* faultLine)
{
    auto document = std::make_unique<KOVLightXmlDocument>(bytes);
    const auto& fault = document->GetFault();
    if (faultLine)
        *faultLine = fault ? fault->line : 0;
    return fault ? nullptr : std::move(document);
}

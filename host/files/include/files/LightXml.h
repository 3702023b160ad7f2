#pragma once

#include "files/FileError.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class KOVLightXmlDocument;

/// An element of an XML document, with all that is under it: a small value that is valid while its document lives.
/// Names keep their prefix; texts are UTF-8.
class KOVLightXmlElementItf
{
public:
    using AttributeItf = std::pair<std::string_view, std::string_view>;
    class Attributes;
    class Children;

    std::string_view Name() const;
    std::string_view LocalName() const;
    /// In the order of the file. Two of one name may both be there.
    Attributes GetAttributes() const;
    /// Empty when the attribute is absent; the first one when there are two.
    std::string_view Attribute(std::string_view attributeName) const;
    Children GetChildren() const;
    std::optional<KOVLightXmlElementItf> FirstChild(std::string_view childName) const;
    /// The characters before the first child.
    std::string_view Text() const;
    /// The characters between this element's end and the next tag.
    std::string_view Tail() const;

    bool operator==(const KOVLightXmlElementItf&) const = default;

private:
    friend class KOVLightXmlDocument;
    KOVLightXmlElementItf(const KOVLightXmlDocument& document, std::uint32_t index)
        : _document(&document), _index(index)
    {}

    const KOVLightXmlDocument* _document;
    std::uint32_t _index;
};

/// The attributes of an element, read again from the file's bytes as they are gone through.
class KOVLightXmlElementItf::Attributes
{
public:
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = AttributeItf;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = AttributeItf;

        Iterator() = default;
        AttributeItf operator*() const { return _current; }
        Iterator& operator++()
        {
            Load();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _current.first.data() == other._current.first.data(); }

    private:
        friend class Attributes;
        Iterator(std::string_view tag, const char* decoded) : _rest(tag), _decoded(decoded) { Load(); }
        void Load();

        /// The start tag after the last attribute read.
        std::string_view _rest;
        /// The values, each after its length, of the attributes still to come whose value differs from the bytes;
        /// null when none does.
        const char* _decoded = nullptr;
        AttributeItf _current;
    };

    Iterator begin() const { return {_tag, _decoded}; }
    Iterator end() const { return {}; }

private:
    friend class KOVLightXmlElementItf;
    Attributes(std::string_view tag, const char* decoded) : _tag(tag), _decoded(decoded) {}

    std::string_view _tag;
    const char* _decoded;
};

/// The child elements of an element.
class KOVLightXmlElementItf::Children
{
public:
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = KOVLightXmlElementItf;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = KOVLightXmlElementItf;

        Iterator() = default;
        KOVLightXmlElementItf operator*() const { return {*_document, _index}; }
        Iterator& operator++();
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        friend class Children;
        Iterator(const KOVLightXmlDocument* document, std::uint32_t index) : _document(document), _index(index) {}

        const KOVLightXmlDocument* _document = nullptr;
        std::uint32_t _index = 0;
    };

    Iterator begin() const { return {_document, _first}; }
    Iterator end() const { return {_document, _end}; }
    bool empty() const { return _first == _end; }
    /// Counts them.
    std::size_t size() const { return static_cast<std::size_t>(std::distance(begin(), end())); }

private:
    friend class KOVLightXmlElementItf;
    Children(const KOVLightXmlDocument* document, std::uint32_t first, std::uint32_t end)
        : _document(document), _first(first), _end(end)
    {}

    const KOVLightXmlDocument* _document;
    std::uint32_t _first;
    std::uint32_t _end;
};

/// An XML document, read from bytes that it views and that must outlive it. Each element points into the bytes; only
/// what differs from them (an entity, an end of line, a byte that isn't UTF-8) is kept decoded beside them. A DOCTYPE
/// is passed over: no entity of its own is expanded, and nothing outside the bytes is opened.
class KOVLightXmlDocument
{
public:
    /// Why the bytes are not a document, and at which line, counted from 1, or 0 when the fault has none.
    struct Fault
    {
        KOVFileFault fault;
        int line = 0;
        /// The name of the element nested too deeply.
        std::string element;
    };

    /// Reads the bytes, and stops at the first fault. Past a million elements or 200 levels the fault is TooComplex,
    /// as soon as the reading gets there.
    explicit KOVLightXmlDocument(std::string_view bytes);
    KOVLightXmlDocument(const KOVLightXmlDocument&) = delete;
    KOVLightXmlDocument& operator=(const KOVLightXmlDocument&) = delete;
    ~KOVLightXmlDocument();

    /// Nothing when the bytes are a document.
    const std::optional<Fault>& GetFault() const { return _fault; }
    /// The first element at the top. Only for a document without fault.
    KOVLightXmlElementItf Root() const { return {*this, 0}; }
    /// What the document holds beside the bytes, in bytes.
    std::size_t HeldBytes() const;

private:
    friend class KOVLightXmlElementItf;
    friend class KOVLightXmlElementItf::Attributes::Iterator;
    friend class KOVLightXmlElementItf::Children::Iterator;
    friend class KOVLightXmlReader;

    static constexpr std::uint32_t None = UINT32_MAX;
    /// Set in a node's end when its tail is decoded: the rest is then the tail's reference in the store.
    static constexpr std::uint32_t TailMark = 1u << 31;
    /// The end of an element at the top, whose tail is empty: a reference that the store never gives.
    static constexpr std::uint32_t NoTail = UINT32_MAX;
    /// Set in a node's next when its name, its text or its attributes are decoded.
    static constexpr std::uint32_t NameMark = 1u << 31;
    static constexpr std::uint32_t TextMark = 1u << 30;
    static constexpr std::uint32_t AttributesMark = 1u << 29;
    static constexpr std::uint32_t Marks = NameMark | TextMark | AttributesMark;
    struct Node
    {
        /// The offset in the text of the start tag's '<'.
        std::uint32_t tag;
        /// The offset just after the element's end, or its decoded tail.
        std::uint32_t end;
        /// The index of the element that follows all under this one, with the marks.
        std::uint32_t next;
    };
    /// A node, and where the store holds what of it differs from the bytes.
    struct Decoded
    {
        std::uint32_t node;
        std::uint32_t reference;
    };
    /// Holds decoded texts, each after its length, where they can't move. A reference of 31 bits finds each again:
    /// the store is a row of pages, small texts share blocks of pages, and a large one has a block of its own.
    class Store
    {
    public:
        /// Keeps the text after its length. None when the store is full.
        std::uint32_t Keep(std::string_view text);
        /// Keeps bytes as they stand: texts already after their lengths.
        std::uint32_t KeepBytes(std::string_view bytes);
        const char* At(std::uint32_t reference) const
        {
            return _pages[reference >> PageBits] + (reference & (PageSize - 1));
        }
        std::size_t HeldBytes() const
        {
            return _held + _pages.capacity() * sizeof(const char*) + _blocks.capacity() * sizeof(_blocks.front());
        }

    private:
        static constexpr std::uint32_t PageBits = 10;
        static constexpr std::size_t PageSize = std::size_t{1} << PageBits;
        static constexpr std::size_t BlockSize = 64 * PageSize;

        /// A place for `size` bytes and its reference, or null when the store is full.
        std::pair<char*, std::uint32_t> Place(std::size_t size);

        std::vector<std::unique_ptr<char[]>> _blocks;
        /// Where each page starts.
        std::vector<const char*> _pages;
        std::size_t _left = 0;
        char* _free = nullptr;
        /// The reference of the free place.
        std::uint32_t _freeReference = 0;
        std::size_t _held = 0;
    };

    const Node& NodeAt(std::uint32_t index) const { return _nodes[index]; }
    static std::uint32_t NextOf(const Node& node) { return node.next & ~Marks; }
    /// What the store holds for the node, or null when the node has nothing decoded there.
    const char* DecodedOf(const std::deque<Decoded>& table, std::uint32_t mark, std::uint32_t index) const;
    /// The text at the place, after its length, and the place just after it.
    static std::string_view TextAt(const char*& place);
    /// The start tag after the name, up to its '>' or "/>".
    std::string_view TagAfterName(const Node& node) const;
    /// The characters from `offset` to the next '<'.
    std::string_view RunFrom(std::uint32_t offset) const;

    /// The bytes as UTF-8, when they were not.
    std::string _converted;
    std::string_view _text;
    /// Whether the bytes went on after the text.
    bool _endsAtZero = false;
    std::deque<Node> _nodes;
    /// The decoded names, texts and attribute values, in the order of their nodes.
    std::deque<Decoded> _names;
    std::deque<Decoded> _texts;
    std::deque<Decoded> _attributes;
    Store _store;
    std::optional<Fault> _fault;
};

/// Reads XML.
class KOVLightXmlParser
{
public:
    /// The document of bytes that must outlive it, or null when they are not a well-formed document. `faultLine`,
    /// when given, receives the line at fault, or 0 when none is known.
    static std::unique_ptr<KOVLightXmlDocument> Parse(std::string_view bytes, int* faultLine = nullptr);
};

/*
 * Picks the reader by the exact name of the format, after refusing bytes that are nothing but
 * white space; a name that matches none of the four ends in WrongFormat.
 */
#include "files/VectorImage.h"

#include "readers/Text.h"

KOVVectorImage KOVReadVectorImage(std::string_view format, std::string_view bytes)
{
    constexpr std::chrono::seconds postScriptTimeLimit(20);

    if (host::Trimmed(bytes).empty())
        throw KOVFileError{KOVFileFault::Empty};
    if (format == "SVG")
        return KOVReadSvg(bytes);
    if (format == "HPGL2")
        return KOVReadHpgl(bytes);
    if (format == "CGM")
        return KOVReadCgm(bytes);
    if (format == "PS")
        return KOVReadPostScript(bytes, postScriptTimeLimit);
    throw KOVFileError{KOVFileFault::WrongFormat};
}

#pragma once

#include "visualisation/Image.h"

#include <memory>

/// A picture file, read as the picture commands read it: a raster picture when its first bytes say so, else a vector
/// picture by its extension. What went wrong is told in the words that the import uses for the same readers.
struct KOVPictureFile
{
    /// Null when the file holds no picture that can be read.
    std::shared_ptr<const KOVImage> image;
    /// Names the file and why it holds no picture; empty when it holds one, or when it is of no picture's kind.
    KOVUnicodeString failure;
    /// Names the file and what the reader passed over in it; empty when nothing was.
    KOVUnicodeString losses;

    static KOVPictureFile Read(const KOVUnicodeString& path);
};

#pragma once

#include "files/LightXml.h"
#include "geometry/Math.h"
#include "system/Object.h"

/// A node of an interchange file's product structure.
struct KOVKelvoNode
{
    /// The attribute "name".
    KOVString name;
};

/// Opens an interchange file. The files that this host reads hold the drawing's XML document alone (docs/import.md),
/// which is presented as a product with that one representation.
class KOVKelvoParser
{
public:
    KOVResult InitParsing(const KOVUnicodeString& path);

    /// Null until a file has been opened.
    const KOVKelvoNode* GetProductStructureRootReference() const;
    std::vector<const KOVKelvoNode*> GetRepInstancesFromReference3D(const KOVKelvoNode& reference) const;
    const KOVKelvoNode* GetReferenceRepFromInstanceRep(const KOVKelvoNode& instance) const;
    /// The drawing's XML document.
    std::optional<std::string> GetDrawingRepresentationBuffer(const KOVKelvoNode& representation) const;

private:
    KOVKelvoNode _product;
    KOVKelvoNode _instance{"DRAWING_RepInstance"};
    KOVKelvoNode _representation{"DRAWING_RepReference"};
    std::optional<std::string> _document;
};

/// Reads the values that the interchange format writes as elements. Each answers nothing when it can't.
class KOVKelvoLightTranslatorServices
{
public:
    /// From the attributes `x` and `y`.
    static std::optional<KOVMathPoint2D> TranslateKelvo2DPoint(const KOVLightXmlElementItf& element);
    /// From the attributes `origin`, `u` and `v`, of three numbers each. The directions are made orthonormal.
    static std::optional<KOVMathPlane> TranslateKelvoPlane(const KOVLightXmlElementItf& element);
};

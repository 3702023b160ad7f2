/*
 * Acts out a pen plotter on the instructions of a plot and gathers what it draws into a vector
 * image. Plot reads one instruction at a time; Run finds its handler in a table, and the handler
 * changes the plotter's state or adds to the current path. That path holds user units together
 * with the transformation valid when it began, so Run strokes it before an instruction that may
 * change pen, style or units and begins a new one afterwards. During a polygon definition the same
 * path serves as the polygon's buffer and is not stroked. Edge, Paint and Label pass the results
 * to the image builder.
 */
#include "readers/HpglInstructions.h"
#include "readers/ImageBuilder.h"

#include <algorithm>
#include <map>

namespace host::hpgl {
namespace {

// Forty plotter units make a millimetre, so the default plot of 11880 by 8400 units is 297 by 210
// mm.
constexpr double MillimetresPerUnit = 0.025;
/// An A4 sheet on its side, in plotter units.
constexpr KOVMathVector2D DefaultPlotSize{11880, 8400};

/// They prepare the plotter or the paper, or choose what makes no difference to a drawing.
constexpr std::string_view SilentInstructions[] = {"AP", "AS", "CA", "CF", "CO", "CS", "CT", "CV", "DT", "EC",
                                                   "FS", "LA", "MC", "MG", "MT", "NP", "PP", "QL", "RP", "SA",
                                                   "AD", "SS", "ST", "TD", "TR", "VS", "AC", "SV", "LM", "NR"};

// Entry 0 belongs to pen 0. The other seven repeat for higher pen numbers, as Ink works out.
constexpr KOVColor DefaultPalette[] = {KOVColors::White, {0, 0, 0},   {255, 0, 0},   {0, 255, 0},
                                       {255, 255, 0},    {0, 0, 255}, {255, 0, 255}, {0, 255, 255}};

// Defaults assigns a fresh Lettering, so the initial values here are also what IN and DF restore.
// Label turns both kinds of size and direction into plotter units when it needs them, so relative
// ones follow the scaling points in force at that time.
struct Lettering
{
    /// The width and height of a capital: in millimetres, or in percent of the scaling points' distance.
    KOVMathVector2D size{2.85, 3.75};
    bool sizeIsRelative = false;
    KOVMathVector2D direction{1, 0};
    bool directionIsRelative = false;
    int origin = 1;
    bool slanted = false;
    bool bold = false;
};

// An instance serves a single plot: IN resets much of the state, but neither the builder nor what
// is known about the page.
class Plotter
{
public:
    KOVVectorImage Plot(std::string_view bytes)
    {
        // The first instruction is read apart because it decides whether the bytes are a plot at
        // all.
        InstructionReader reader(bytes);
        RunRead(FirstInstruction(reader));
        while (const std::optional<Instruction> instruction = reader.Next())
            RunRead(*instruction);
        // The polygon buffer is still open, so the PM 2 that should close it was cut off.
        if (_inPolygon)
            throw KOVFileError{KOVFileFault::Truncated, "PM"};
        // A plot that opens with BP closes with PG, unless it lies in a printer job, which ejects the page itself.
        if (_awaitsPageAdvance && bytes.find('\x1B') == std::string_view::npos)
            throw KOVFileError{KOVFileFault::Truncated, "BP"};
        // No later instruction ends the last line, so without this call it would be missing from
        // the image.
        EndStroke();
        return _builder.Finish(std::nullopt);
    }

private:
    using Handler = void (Plotter::*)(const Instruction&);

    // How Run treats an instruction. A handler may count on leastNumbers parameters being there;
    // where parameters are optional the minimum stays 0 and the handler brings its own defaults.
    struct Operation
    {
        Handler handler;
        std::size_t leastNumbers = 0;
        /// Whether a line that is being drawn goes on through it.
        bool continuesStroke = false;
    };

    // Answers null for a name that has no handler. The pointer leads into a static map and stays
    // valid.
    static const Operation* OperationOf(std::string_view name)
    {
        // Instructions that share a handler are told apart there by the letters of their name.
        // Those marked true merely extend the path or move the pen, so a polyline spread over many
        // of them remains one stroke and its dashes run on.
        static const std::map<std::string_view, Operation> operations = {{"PU", {&Plotter::MovePen, 0, true}},
                                                                         {"PD", {&Plotter::MovePen, 0, true}},
                                                                         {"PA", {&Plotter::MovePen, 0, true}},
                                                                         {"PR", {&Plotter::MovePen, 0, true}},
                                                                         {"PE", {&Plotter::EncodedPolyline, 0, true}},
                                                                         {"AA", {&Plotter::ArcAroundCentre, 3, true}},
                                                                         {"AR", {&Plotter::ArcAroundCentre, 3, true}},
                                                                         {"AT", {&Plotter::ArcThroughPoint, 4, true}},
                                                                         {"RT", {&Plotter::ArcThroughPoint, 4, true}},
                                                                         {"BZ", {&Plotter::Bezier, 6, true}},
                                                                         {"BR", {&Plotter::Bezier, 6, true}},
                                                                         {"CI", {&Plotter::Circle, 1}},
                                                                         {"EA", {&Plotter::Rectangle, 2}},
                                                                         {"ER", {&Plotter::Rectangle, 2}},
                                                                         {"RA", {&Plotter::Rectangle, 2}},
                                                                         {"RR", {&Plotter::Rectangle, 2}},
                                                                         {"EW", {&Plotter::Wedge, 3}},
                                                                         {"WG", {&Plotter::Wedge, 3}},
                                                                         {"PM", {&Plotter::PolygonMode}},
                                                                         {"EP", {&Plotter::PaintPolygon}},
                                                                         {"FP", {&Plotter::PaintPolygon}},
                                                                         {"FT", {&Plotter::FillType}},
                                                                         {"LB", {&Plotter::Label}},
                                                                         {"SI", {&Plotter::CharacterSize}},
                                                                         {"SR", {&Plotter::CharacterSize}},
                                                                         {"DI", {&Plotter::LabelDirection}},
                                                                         {"DR", {&Plotter::LabelDirection}},
                                                                         {"LO", {&Plotter::LabelOrigin}},
                                                                         {"SL", {&Plotter::CharacterSlant}},
                                                                         {"SD", {&Plotter::DefineFont}},
                                                                         {"SP", {&Plotter::SelectPen}},
                                                                         {"PC", {&Plotter::PenColor}},
                                                                         {"CR", {&Plotter::ColorRange}},
                                                                         {"PW", {&Plotter::PenWidth}},
                                                                         {"WU", {&Plotter::WidthUnit}},
                                                                         {"LT", {&Plotter::LineType}},
                                                                         {"UL", {&Plotter::UserLineType}},
                                                                         {"IN", {&Plotter::Initialize}},
                                                                         {"DF", {&Plotter::Defaults}},
                                                                         {"PS", {&Plotter::PlotSize}},
                                                                         {"IP", {&Plotter::ScalingPoints}},
                                                                         {"IR", {&Plotter::ScalingPoints}},
                                                                         {"SC", {&Plotter::Scale}},
                                                                         {"RO", {&Plotter::Rotate}},
                                                                         {"BP", {&Plotter::BeginPlot}},
                                                                         {"PG", {&Plotter::AdvancePage}}};
        const auto found = operations.find(name);
        return found == operations.end() ? nullptr : &found->second;
    }

    static bool IsSilent(std::string_view name) { return std::ranges::count(SilentInstructions, name) > 0; }

    /// The format has no signature but that it starts with one of its instructions.
    static Instruction FirstInstruction(InstructionReader& reader)
    {
        try {
            if (const auto first = reader.Next(); first && (OperationOf(first->name) || IsSilent(first->name)))
                return *first;
        } catch (const KOVFileError& error) {
            // An error located in an instruction of the table, or a malformed number, is taken as
            // damage within a plot and passed on. Other errors mean that the bytes are some other
            // format.
            if (OperationOf(error.where) || error.fault == KOVFileFault::BadNumber)
                throw;
        }
        throw KOVFileError{KOVFileFault::WrongFormat};
    }

    /// The end of the file ends the last instruction; what is then wrong with it is that the file was cut in it.
    void RunRead(const Instruction& instruction)
    {
        try {
            Run(instruction);
        } catch (KOVFileError& error) {
            // The exception is caught by reference and changed in place, so the plain throw passes
            // on the same object with the new fault. A PA with a single coordinate is Truncated at
            // the end of the file, but Corrupt in the middle of it.
            if (error.fault == KOVFileFault::Corrupt && instruction.endedByFile)
                error.fault = KOVFileFault::Truncated;
            throw;
        }
    }

    // Also runs the instructions that an encoded polyline decodes to; their errors reach RunRead
    // through the outer call.
    void Run(const Instruction& instruction)
    {
        const Operation* operation = OperationOf(instruction.name);
        if (!operation) {
            // Without parameters, an instruction only turns its effect off.
            if (!IsSilent(instruction.name) && !(instruction.numbers.empty() && instruction.characters.empty() &&
                                                 (instruction.name == "IW" || instruction.name == "SM")))
                _builder.Skip(instruction.name);
            return;
        }
        // Checked before the handler is called, since handlers read their required numbers without
        // looking at the count.
        if (instruction.numbers.size() < operation->leastNumbers)
            throw KOVFileError{KOVFileFault::Corrupt, instruction.name};

        // The line drawn so far must get the attributes it was drawn with. In
        // "PD100,0;SP2;PD200,0", SP strokes the first piece with the old pen, and the second
        // begins at 100,0 with pen 2.
        if (!operation->continuesStroke)
            EndStroke();
        (this->*operation->handler)(instruction);
        // The handler may have changed units, rotation or position, so the next line needs a fresh
        // path. While a polygon is being defined, the path is its buffer and must survive.
        if (!operation->continuesStroke && !_inPolygon)
            StartPath();
    }

    /// From the units of the instructions to plotter units.
    KOVMathTransformation2D UserToPlotter() const
    {
        constexpr int isotropic = 1;
        constexpr int byFactors = 2;
        // Without SC, coordinates are plotter units already.
        if (_scale.numbers.empty())
            return {};

        // By default the user's range is stretched over P1 and P2 on each axis by itself. With the
        // default points, "SC0,100,0,100" gives 118.8 plotter units per user unit across and 84
        // upwards.
        const KOVMathVector2D span = _p2 - _p1;
        const KOVMathVector2D min{_scale.Number(0), _scale.Number(2)};
        const KOVMathVector2D range = KOVMathVector2D{_scale.Number(1), _scale.Number(3)} - min;
        KOVMathVector2D factor{span.x / range.x, span.y / range.y};
        KOVMathPoint2D corner = _p1;
        // Here the second and fourth numbers are the factors themselves, not the upper ends of the
        // ranges.
        if (_scale.Number(4) == byFactors)
            factor = {_scale.Number(1), _scale.Number(3)};
        else if (_scale.Number(4) == isotropic) {
            // The smaller factor serves both axes, each keeping its own sign. In the example above
            // both become 84; the range then fills 8400 of the 11880 units across, and half of the
            // remaining 3480, 1740, is left before it unless the sixth number gives another
            // percentage.
            const double least = std::min(std::abs(factor.x), std::abs(factor.y));
            factor = {std::copysign(least, factor.x), std::copysign(least, factor.y)};
            corner += {(span.x - range.x * factor.x) * _scale.Number(5, 50) / 100,
                       (span.y - range.y * factor.y) * _scale.Number(6, 50) / 100};
        }
        // The offset brings the lower ends of the user's ranges to the chosen corner.
        return {{factor.x, 0}, {0, factor.y}, corner.AsVector() - KOVMathVector2D{min.x * factor.x, min.y * factor.y}};
    }

    KOVMathTransformation2D PlotterToMillimetres() const
    {
        // The rotation acts on plotter units, after the user's scaling, and so turns the plot
        // about the plotter's origin.
        return KOVMathTransformation2D::Placement({}, KOVToRadians(_rotation), MillimetresPerUnit);
    }

    // Points added later are in user units and are converted with the transformation given here,
    // so a change of units calls for a new path.
    Path NewPath() const { return Path(PlotterToMillimetres() * UserToPlotter()); }

    /// The pen stays where it is on the paper when the units change.
    void StartPath()
    {
        const KOVMathTransformation2D units = UserToPlotter();
        // The old units lead to the plotter and the inverse of the new ones leads back. A pen at
        // 50,50 with factors 118.8 and 84 is at 5940,4200 on the plotter, which are its
        // coordinates once SC is taken back.
        if (units != _units)
            _position = units.Inverse() * (_units * _position);
        _units = units;
        _path = NewPath();
        // The next LineTo or arc starts from this point.
        _path.MoveTo(_position);
    }

    void EndStroke()
    {
        // An attribute that changes inside a polygon definition must neither draw the buffer nor
        // empty it.
        if (_inPolygon)
            return;
        Edge(_path);
        _path = NewPath();
    }

    KOVColor Ink() const
    {
        const auto defined = _colors.find(_pen);
        if (defined != _colors.end())
            return defined->second;
        constexpr int inks = std::size(DefaultPalette) - 1;
        // Higher pens go round the seven inks and pass over entry 0: pen 7 is the last of them,
        // pen 8 is 1 again and pen 9 is 2.
        return DefaultPalette[_pen == 0 ? 0 : (_pen - 1) % inks + 1];
    }

    /// Pen 0 is no pen, unless the file gives it a colour.
    bool LeavesInk()
    {
        // More than a question: it reports later pages as skipped and marks the page as inked,
        // which AdvancePage relies on. It should therefore be asked just when something is about
        // to be drawn.
        if (_pageEnded)
            _builder.Skip("pages after the first");
        const bool inks = !_pageEnded && (_pen != 0 || _colors.contains(0));
        _pageHasInk |= inks;
        return inks;
    }

    void Edge(const Path& path)
    {
        // The empty path is tested first, because LeavesInk would mark the page as inked with
        // nothing on it.
        if (path.Contours().empty() || !LeavesInk())
            return;
        // A width given for this pen takes precedence over the general one.
        const auto own = _widths.find(_pen);
        const double width = own == _widths.end() ? _width : own->second;
        // With the default scaling points a hundredth of their distance is about 3.64 mm, so a
        // relative width of 0.1 gives about 0.36 mm.
        const double unit = _widthIsRelative ? PercentOfDiagonal() : 1;
        const double inMillimetres = std::abs(width) * unit;
        const KOVPrintLineAttribute style = _dashes.empty() ? _lineStyle : StyleOfDashes(_dashes, inMillimetres);
        _builder.Stroke(path, {Ink(), inMillimetres, style});
    }

    void Paint(const Path& path, bool filled)
    {
        if (!filled)
            return Edge(path);
        if (!LeavesInk())
            return;
        // The fill is a hatch or a pattern: it is reported as skipped rather than painted solid.
        if (!_shading)
            return _builder.Skip("FT");
        // Blends from white to the ink. Black at a shading of 0.5 comes out as a middle grey.
        const auto shaded = [&](double ink) { return std::lerp(1.0, ink / 255, *_shading); };
        const KOVColor ink = Ink();
        _builder.Fill(path, ColorFromFractions(shaded(ink.red), shaded(ink.green), shaded(ink.blue)));
    }

    KOVMathPoint2D PointOf(const Instruction& instruction, std::size_t index, bool relative) const
    {
        // Relative numbers count from the pen's position at the time of the call. MovePen arrives
        // at each point before it reads the next, so its offsets add up, while an arc or a curve
        // reads its points before it moves the pen.
        const KOVMathVector2D given{instruction.Number(index), instruction.Number(index + 1)};
        return (relative ? _position : KOVMathPoint2D{}) + given;
    }

    /// Ends a piece that was added to the path with the pen down, or passed over with the pen up.
    void Arrive(KOVMathPoint2D point)
    {
        _position = point;
        // With the pen down the path has already reached the point.
        if (!_penIsDown)
            _path.MoveTo(point);
    }

    void MovePen(const Instruction& instruction)
    {
        // PU and PD set the pen, PA and PR the kind of coordinates. Each leaves the other setting
        // alone, so the points after PD are relative if PR came last: from 5,5, "PR;PD10,0,0,10"
        // draws to 15,5 and then 15,15.
        const char kind = instruction.name[1];
        if (kind == 'U' || kind == 'D')
            _penIsDown = kind == 'D';
        else
            _relative = kind == 'R';
        if (instruction.numbers.size() % 2 != 0)
            throw KOVFileError{KOVFileFault::Corrupt, instruction.name};

        for (std::size_t index = 0; index < instruction.numbers.size(); index += 2) {
            const KOVMathPoint2D point = PointOf(instruction, index, _relative);
            if (_penIsDown)
                _path.LineTo(point);
            Arrive(point);
        }
    }

    void EncodedPolyline(const Instruction& instruction)
    {
        // The decoded instructions run through the usual handlers, which may switch between
        // absolute and relative coordinates. That mode is put back afterwards, while the pen and
        // its position stay as the polyline left them.
        const bool relative = _relative;
        for (const Instruction& decoded : DecodePolyline(instruction.characters))
            Run(decoded);
        _relative = relative;
    }

    void ArcAroundCentre(const Instruction& instruction)
    {
        const KOVMathPoint2D centre = PointOf(instruction, 0, instruction.name == "AR");
        // The radius is not given but follows from where the pen is. From 10,0, "AA0,0,90" draws a
        // quarter circle about the origin and arrives at 0,10. With the pen up it arrives there as
        // well, without drawing.
        const KOVMathVector2D arm = _position - centre;
        const double sweep = KOVToRadians(instruction.Number(2));
        if (_penIsDown)
            _path.CircularArc(centre, arm.Norm(), arm.Angle(), sweep);
        Arrive(centre + arm.Rotated(sweep));
    }

    void ArcThroughPoint(const Instruction& instruction)
    {
        const KOVMathPoint2D middle = PointOf(instruction, 0, instruction.name == "RT");
        const KOVMathPoint2D end = PointOf(instruction, 2, instruction.name == "RT");
        const KOVMathVector2D arm = (end - middle) / 2;
        // An end on the starting point leaves two distinct points, which do not determine an arc.
        // They are taken as the ends of a diameter, and a full circle is drawn: from 0,0 through
        // 10,0 it has its centre at 5,0 and the radius 5.
        if (_penIsDown && end == _position)
            _path.CircularArc(end - arm, arm.Norm(), arm.Angle(), KOVTwoPi);
        else if (_penIsDown)
            _path.ArcThrough(middle, end);
        Arrive(end);
    }

    void Bezier(const Instruction& instruction)
    {
        // Several curves may follow one another in groups of six numbers, each starting where the
        // last one ended.
        if (instruction.numbers.size() % 6 != 0)
            throw KOVFileError{KOVFileFault::Corrupt, instruction.name};
        const bool relative = instruction.name == "BR";
        for (std::size_t index = 0; index < instruction.numbers.size(); index += 6) {
            const KOVMathPoint2D end = PointOf(instruction, index + 4, relative);
            if (_penIsDown)
                _path.CubicTo(PointOf(instruction, index, relative), PointOf(instruction, index + 2, relative), end);
            Arrive(end);
        }
    }

    void Circle(const Instruction& instruction)
    {
        // The radius is in user units along both axes, so unequal scaling makes an ellipse of the
        // circle. It is drawn whether the pen is up or down, and the pen remains at the centre.
        _path.AddEllipse(_position, {instruction.Number(0), 0}, {0, instruction.Number(0)});
        _path.MoveTo(_position);
        // Run begins a new path after this handler, which would drop the circle if it were not
        // stroked here. Inside a polygon the call does nothing, and the circle stays in the
        // buffer.
        EndStroke();
    }

    /// Rectangles and wedges go through the polygon buffer, so that a following EP or FP finds them there.
    void Rectangle(const Instruction& instruction)
    {
        _polygon = NewPath();
        // The second letter tells a relative corner from an absolute one, the first a fill from an
        // outline: RA and RR fill, EA and ER draw the edge. The pen does not move.
        _polygon.AddRectangle(_position, PointOf(instruction, 0, instruction.name[1] == 'R'));
        Paint(_polygon, instruction.name[0] == 'R');
    }

    void Wedge(const Instruction& instruction)
    {
        _polygon = NewPath();
        // A part of a circle starts at the centre, so that closing it gives both radii. A full
        // circle has none, and a line to its centre would show in the outline.
        if (std::abs(instruction.Number(2)) < 360)
            _polygon.MoveTo(_position);
        _polygon.CircularArc(_position, instruction.Number(0), KOVToRadians(instruction.Number(1)),
                             KOVToRadians(instruction.Number(2)));
        _polygon.Close();
        Paint(_polygon, instruction.name == "WG");
    }

    void PolygonMode(const Instruction& instruction)
    {
        constexpr int begin = 0;
        constexpr int end = 2;
        // PM 0 makes the pen's position the first point of the polygon. Given again inside a
        // definition, it starts that definition over.
        if (instruction.Number(0) == begin) {
            StartPath();
            _inPolygon = true;
            return;
        }
        // PM 1 and PM 2 mean nothing without a definition to act on.
        if (!_inPolygon)
            return;

        // With the pen up, the closing side bounds a fill but is not drawn.
        if (_penIsDown)
            _path.Close();
        // The first point of the next contour is moved to, whatever the pen does.
        _path.AddPolyline({});
        if (instruction.Number(0) == end) {
            // This leaves the current path moved from. Since the definition is now over, Run
            // replaces it at once with a new one.
            _polygon = std::move(_path);
            _inPolygon = false;
        }
    }

    // The buffer is not emptied, so FP followed by EP fills a polygon and then outlines it. It
    // keeps the units it was defined in, even if SC has changed since.
    void PaintPolygon(const Instruction& instruction) { Paint(_polygon, instruction.name == "FP"); }

    void FillType(const Instruction& instruction)
    {
        constexpr int lastSolidType = 2;
        constexpr int shadedType = 10;
        // Types that match neither test below leave the shading empty, which tells Paint to skip
        // the fill. "FT10,25" gives 0.25, and FT without numbers is solid.
        _shading.reset();
        if (instruction.Number(0) <= lastSolidType)
            _shading = 1;
        else if (instruction.Number(0) == shadedType)
            _shading = instruction.Number(1, 50) / 100;
    }

    void Label(const Instruction& instruction)
    {
        constexpr double cellsPerCapitalWidth = 1.5;
        constexpr double linesPerCapitalHeight = 2;

        const KOVMathVector2D span = _p2 - _p1;
        // Percentages apply to each axis by itself: 0.75 and 1.5 of the default span are 89.1 and
        // 126 plotter units.
        const auto ofSpan = [&](KOVMathVector2D percent) {
            return KOVMathVector2D{percent.x * span.x, percent.y * span.y} / 100;
        };
        // Either way the result is in plotter units; an absolute height of 3.75 mm is 150.
        const KOVMathVector2D size =
            _lettering.sizeIsRelative ? ofSpan(_lettering.size) : _lettering.size / MillimetresPerUnit;
        const KOVMathDirection2D along =
            _lettering.directionIsRelative ? ofSpan(_lettering.direction) : _lettering.direction;

        // Origins count up the left side, then the middle, then the right; ten more only add a margin.
        const int origin = std::clamp(_lettering.origin % 10, 1, 9) - 1;
        constexpr Up levels[] = {Up::Base, Up::Half, Up::Top};
        // The cast relies on Across listing left, centre and right in that order.
        Text text{.alignment = Alignment(static_cast<Across>(origin / 3), levels[origin % 3]),
                  .typeface = KOVPrintTypeface::Courier,
                  .bold = _lettering.bold,
                  .italic = _lettering.slanted,
                  .color = Ink()};

        // Text is laid out in plotter units, so that the scaling by SC moves it but does not
        // distort its letters.
        KOVMathPoint2D at = _units * _position;
        // The loop runs at least once and takes the rest of the characters as the last line. Each
        // line becomes a text of its own.
        for (Scanner lines(instruction.characters);;) {
            const std::optional<std::string_view> line = lines.Until('\n');
            text.characters = line.value_or(lines.Rest());
            std::erase(text.characters, '\r');
            if (LeavesInk())
                _builder.AddText(
                    text, PlotterToMillimetres() *
                              KOVMathTransformation2D::Placement(at, along.Angle(), std::abs(size.y) / CapitalHeight));
            if (!line)
                break;
            // A line feed goes down by two capital heights: 300 units, or 7.5 mm, for capitals of
            // 3.75 mm.
            at -= along.Perpendicular() * (size.y * linesPerCapitalHeight);
        }
        // With an origin on the left side the pen ends behind the last line, ready for a label
        // that continues it. Five characters at the default width of 114 units advance it by 5 *
        // 171 = 855. With other origins it stays where the last line was placed.
        if (origin < 3)
            at += along * (size.x * cellsPerCapitalWidth * static_cast<double>(text.characters.size()));
        // Back to user units; Run then starts the new path from here.
        _position = _units.Inverse() * at;
    }

    void CharacterSize(const Instruction& instruction)
    {
        // SI gives centimetres, hence the factor of 10 to millimetres, and SR gives percent.
        // Without numbers SI returns to 2.85 by 3.75 mm, the initial size of Lettering.
        _lettering.sizeIsRelative = instruction.name == "SR";
        if (_lettering.sizeIsRelative)
            _lettering.size = {instruction.Number(0, 0.75), instruction.Number(1, 1.5)};
        else
            _lettering.size = KOVMathVector2D{instruction.Number(0, 0.285), instruction.Number(1, 0.375)} * 10;
    }

    void LabelDirection(const Instruction& instruction)
    {
        // Just the angle counts, not the length: "DI0,1" and "DI0,5" both write upwards. Without
        // numbers the text runs along the x axis.
        _lettering.direction = {instruction.Number(0, 1), instruction.Number(1)};
        _lettering.directionIsRelative = instruction.name == "DR";
    }

    void LabelOrigin(const Instruction& instruction) { _lettering.origin = static_cast<int>(instruction.Number(0, 1)); }
    void CharacterSlant(const Instruction& instruction) { _lettering.slanted = instruction.Number(0) != 0; }

    void DefineFont(const Instruction& instruction)
    {
        constexpr int heightInPoints = 4;
        constexpr int posture = 5;
        constexpr int strokeWeight = 6;
        // The numbers are pairs of an attribute and its value; a last one without a partner is
        // ignored, as are attributes not handled here.
        for (std::size_t index = 0; index + 1 < instruction.numbers.size(); index += 2) {
            const double kind = instruction.numbers[index];
            const double value = instruction.numbers[index + 1];
            // A point is 25.4 / 72 mm, so 12 points make a body of 4.23 mm. A capital 0.4 of the
            // body wide, times the 1.5 that Label allows per character, gives 0.6 of the body, the
            // advance of Courier. A size set by SR is kept.
            if (kind == heightInPoints && !_lettering.sizeIsRelative)
                _lettering.size = KOVMathVector2D{0.4, CapitalHeight} * (value * 25.4 / 72);
            else if (kind == posture)
                _lettering.slanted = value != 0;
            else if (kind == strokeWeight)
                _lettering.bold = value > 0;
        }
    }

    // Cuts off fractions and turns negative numbers into pen 0.
    static int PenNumber(double number) { return std::max(static_cast<int>(number), 0); }

    void SelectPen(const Instruction& instruction) { _pen = PenNumber(instruction.Number(0)); }

    void PenColor(const Instruction& instruction)
    {
        const auto fraction = [&](std::size_t component) {
            // CR lists black and white for each component in turn, 0 and 255 unless given. After
            // "CR0,100,0,100,0,100" a component of 50 is half intensity.
            const double black = _colorRange.Number(2 * component, 0);
            return (instruction.Number(component + 1) - black) / (_colorRange.Number(2 * component + 1, 255) - black);
        };
        // Without numbers the file's own colours are forgotten. A pen without a complete colour
        // loses just its own, and Ink falls back to the palette for it.
        if (instruction.numbers.empty())
            _colors.clear();
        else if (instruction.numbers.size() < 4)
            _colors.erase(PenNumber(instruction.Number(0)));
        else
            _colors[PenNumber(instruction.Number(0))] = ColorFromFractions(fraction(0), fraction(1), fraction(2));
    }

    // Kept as read and applied when PC comes, so colours defined earlier do not change.
    void ColorRange(const Instruction& instruction) { _colorRange = instruction; }

    void PenWidth(const Instruction& instruction)
    {
        // A second number limits the width to that pen. Otherwise the width holds for all pens and
        // replaces those given singly.
        if (instruction.numbers.size() >= 2) {
            _widths[PenNumber(instruction.Number(1))] = instruction.Number(0);
            return;
        }
        _width = instruction.Number(0, _widthIsRelative ? 0.1 : Pen().width);
        _widths.clear();
    }

    void WidthUnit(const Instruction& instruction)
    {
        _widthIsRelative = instruction.Number(0) == 1;
        // Numbers given in the old unit have no meaning in the new one, so the widths return to
        // their default. The unit must be set first, as it decides which default that is.
        PenWidth({});
    }

    /// In millimetres: a hundredth of the distance between the scaling points.
    double PercentOfDiagonal() const { return (_p2 - _p1).Norm() * MillimetresPerUnit / 100; }

    void LineType(const Instruction& instruction)
    {
        using enum KOVPrintLineAttribute;
        constexpr KOVPrintLineAttribute styles[] = {Dotted,    Dotted,  Dashed,  Dashed, DotDashed,
                                                    DotDashed, Phantom, Phantom, Phantom};
        constexpr double defaultLength = 4;
        constexpr int absoluteLength = 1;
        // Without a number the type becomes 9, one past the table, and so solid. A negative type
        // is drawn like the positive one.
        const auto type = static_cast<std::size_t>(std::abs(instruction.Number(0, std::size(styles))));
        _lineStyle = type < std::size(styles) ? styles[type] : Solid;

        // A type that the file defined with UL has its own dashes, in percent of the pattern's length.
        _dashes.clear();
        // The dashes are worked out here, so a UL that comes later takes effect with the next LT.
        const auto defined = _userLineTypes.find(static_cast<int>(type));
        if (instruction.numbers.empty() || defined == _userLineTypes.end())
            return;
        // The length is in percent of the distance between the scaling points, or in millimetres
        // if the third number is 1. With "UL1,60,40", "LT1,10,1" gives dashes of 6 mm and gaps of
        // 4.
        const double length = std::abs(instruction.Number(1, defaultLength)) *
                              (instruction.Number(2) == absoluteLength ? 1 : PercentOfDiagonal());
        for (const double percent : defined->second)
            _dashes.push_back(std::abs(percent) * length / 100);
    }

    /// Its first number is the type; those that follow alternate between drawn and blank, and a type alone takes
    /// back its definition.
    void UserLineType(const Instruction& instruction)
    {
        if (instruction.numbers.empty()) {
            _userLineTypes.clear();
            return;
        }
        // LineType looks types up without their sign, so they are stored that way.
        const int type = static_cast<int>(std::abs(instruction.Number(0)));
        if (instruction.numbers.size() == 1)
            _userLineTypes.erase(type);
        else
            _userLineTypes[type].assign(instruction.numbers.begin() + 1, instruction.numbers.end());
    }

    void Initialize(const Instruction&)
    {
        // An empty instruction makes a handler fall back to its own defaults, which keeps these in
        // one place. The selected pen, the plot size and the state of the page outlast IN.
        Defaults({});
        ScalingPoints({});
        WidthUnit({});
        _colors.clear();
        _colorRange = {};
        _rotation = 0;
        // Position and units are reset together: Defaults has dropped the scale, so StartPath
        // finds the units unchanged and leaves the pen at the origin.
        _position = {};
        _units = {};
        _penIsDown = false;
    }

    void Defaults(const Instruction&)
    {
        _scale = {};
        _lettering = {};
        _shading = 1;
        _lineStyle = KOVPrintLineAttribute::Solid;
        _dashes.clear();
        _userLineTypes.clear();
        _polygon = Path();
        // Abandons a polygon that is still being defined; Run then replaces its unfinished path.
        _relative = _inPolygon = false;
    }

    void PlotSize(const Instruction& instruction)
    {
        _plotSize = {instruction.Number(0, DefaultPlotSize.x), instruction.Number(1, DefaultPlotSize.y)};
        // The scaling points go to the corners of the new plot size, whatever IP had set.
        ScalingPoints({});
    }

    void ScalingPoints(const Instruction& instruction)
    {
        const KOVMathVector2D unit = instruction.name == "IR" ? _plotSize / 100 : KOVMathVector2D{1, 1};
        // Taken before P1 changes. When just P1 is given, P2 moves along at the same distance:
        // from the default points, "IP100,200" puts P2 at 11980,8600. Without numbers the points
        // span the whole plot.
        const KOVMathVector2D span = instruction.numbers.empty() ? _plotSize : _p2 - _p1;
        _p1 = {instruction.Number(0) * unit.x, instruction.Number(1) * unit.y};
        _p2 = instruction.numbers.size() < 4
                  ? _p1 + span
                  : KOVMathPoint2D{instruction.Number(2) * unit.x, instruction.Number(3) * unit.y};
    }

    void Scale(const Instruction& instruction)
    {
        // No numbers return to plotter units, but a range that is partly given cannot be used.
        if (!instruction.numbers.empty() && instruction.numbers.size() < 4)
            throw KOVFileError{KOVFileFault::Corrupt, instruction.name};
        // The numbers are kept rather than a finished transformation, so scaling points that move
        // later change the scale too.
        _scale = instruction;
    }

    void Rotate(const Instruction& instruction) { _rotation = instruction.Number(0); }
    void BeginPlot(const Instruction&) { _awaitsPageAdvance = true; }

    void AdvancePage(const Instruction&)
    {
        // Advancing an empty page does not end it, so a PG ahead of the drawing loses nothing. Run
        // has already stroked a pending line, which therefore counts as ink.
        _pageEnded = _pageHasInk;
        _awaitsPageAdvance = false;
    }

    ImageBuilder _builder;
    /// What the pen has drawn since its attributes last changed, or the polygon that is being defined.
    Path _path = [] {
        // Equals what StartPath would build from the initial state, so a plot may draw from the
        // origin without an IN.
        Path path(KOVMathTransformation2D::Scaling(MillimetresPerUnit));
        path.MoveTo({});
        return path;
    }();
    Path _polygon;
    bool _inPolygon = false;
    bool _pageHasInk = false;
    bool _pageEnded = false;
    bool _awaitsPageAdvance = false;

    /// In `_units`.
    KOVMathPoint2D _position;
    // The user units in force when the current path began. StartPath needs them to convert the
    // position, so the two must change together.
    KOVMathTransformation2D _units;
    bool _penIsDown = false;
    bool _relative = false;

    KOVMathVector2D _plotSize = DefaultPlotSize;
    KOVMathPoint2D _p1;
    KOVMathPoint2D _p2 = _p1 + DefaultPlotSize;
    // The last SC as it was read; without numbers, coordinates are plotter units.
    Instruction _scale;
    double _rotation = 0;

    int _pen = 1;
    // Holds the pens that PC has defined. An entry for pen 0 is what makes that pen draw.
    std::map<int, KOVColor> _colors;
    Instruction _colorRange;
    double _width = Pen().width;
    std::map<int, double> _widths;
    bool _widthIsRelative = false;
    KOVPrintLineAttribute _lineStyle = KOVPrintLineAttribute::Solid;
    /// In millimetres, of a line type that the file defined; empty for the others.
    std::vector<double> _dashes;
    std::map<int, std::vector<double>> _userLineTypes;
    /// The share of ink in a fill. Nothing for a hatch or a pattern.
    std::optional<double> _shading = 1;
    Lettering _lettering;
};

} // namespace
} // namespace host::hpgl

KOVVectorImage KOVReadHpgl(std::string_view bytes)
{
    // A new plotter for each call, so that no state passes from one plot to the next.
    return host::hpgl::Plotter().Plot(bytes);
}

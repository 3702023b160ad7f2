#pragma once

#include <string_view>

namespace host {

/// Runs before the file, and makes each painting operator write a record, one to a line, in default user space:
///
///     @K r g b                    the colour
///     @N, @M x y, @L x y, @C x1 y1 x2 y2 x3 y3, @Z    a new path and its elements
///     @F                          fills the path
///     @S a b c d width dashes...  strokes it; a to d are the user axes, in which the lengths are given
///     @T x y a b c d font codes... a to d span the font's body; the codes are Unicode's
///     @I columns rows x y a b c d a picture's corner, and the sides of one pixel
///     @U name                     an operator that a drawing can't follow
///     @P width height             the end of a page
///
/// It ends the job at the first thing painted after the first page.
///
/// Names are an x followed by hexadecimal digits.
inline constexpr std::string_view PostScriptPrologue = R"ps(
% A file may keep these operators in a dictionary in global memory, which can't refer to local objects.
true setglobal
/Tarvelon.Work 40 dict def
Tarvelon.Work begin
/Out (%stdout) (w) file def
/Page matrix def
/Pen matrix def
/Unicode /AdobeGlyphList where { /AdobeGlyphList get } { 0 dict } ifelse def
/Muted false def
/Sent false def
/Put { //Out exch writestring } bind def
/Record { (\n@) //Put exec //Put exec } bind def
/Number { ( ) //Put exec 40 string cvs //Put exec } bind def
/Pair { exch //Number exec //Number exec } bind def
/Point { transform //Page defaultmatrix itransform //Pair exec } bind def
/Vector { dtransform //Page defaultmatrix idtransform //Pair exec } bind def
/Hex { ( x) //Put exec //Out exch writehexstring } bind def
/Colour { (K) //Record exec currentrgbcolor 3 -1 roll //Number exec //Pair exec } bind def
/Path {
  (N) //Record exec
  gsave initmatrix
  { (M) //Record exec //Pair exec }
  { (L) //Record exec //Pair exec }
  { (C) //Record exec 6 -2 roll //Pair exec 4 -2 roll //Pair exec //Pair exec }
  { (Z) //Record exec } pathforall
  grestore
} bind def
% Only the first page is read: once it has been sent, the first thing painted is reported, to say that more pages
% follow, and ends the job, so that a long document costs what its first page costs.
/Finish { //Tarvelon.Work /Sent get { //Out flushfile quit } if } bind def
% What is painted off the page, as when a text is measured, is not reported.
/Report {
  //Tarvelon.Work /Muted get currentpagedevice length 0 eq or { pop } { exec (\n) //Put exec //Finish exec } ifelse
} bind def
/Stroke { {
  //Colour exec //Path exec (S) //Record exec 1 0 //Vector exec 0 1 //Vector exec
  currentlinewidth //Number exec currentdash pop { //Number exec } forall
} //Report exec newpath } bind def
/Fill { {
  currentcolorspace 0 get /Pattern eq { (U) //Record exec (pattern) //Hex exec }
  { //Colour exec //Path exec (F) //Record exec } ifelse
} //Report exec newpath } bind def
% The font's encoding names the glyph of each byte. A byte whose glyph has no known name is taken as Latin-1.
/Character {
  currentfont /Encoding get dup length 2 index gt { 1 index get } { pop /.notdef } ifelse
  //Unicode 1 index known { //Unicode exch get } if
  dup type /integertype eq { exch } if pop //Number exec
} bind def
/SimpleText {
  //Colour exec (T) //Record exec currentpoint //Point exec
  currentfont /ScaleMatrix known { currentfont /ScaleMatrix get } { matrix } ifelse
  1 0 2 index dtransform //Vector exec 0 1 3 -1 roll dtransform //Vector exec
  currentfont /FontName known { currentfont /FontName get 256 string cvs } { () } ifelse //Hex exec
  dup //Character forall
} bind def
/Text { {
  currentfont /FontType get 0 eq { (U) //Record exec (composite font) //Hex exec } //SimpleText ifelse
} //Report exec pop } bind def
% A font's own procedures paint too, and must not be reported.
/Quietly {
  //Tarvelon.Work /Muted get { exec }
  { //Tarvelon.Work /Muted true put stopped //Tarvelon.Work /Muted false put { stop } if } ifelse
} bind def
/Rectangles {
  newpath dup type dup /integertype eq exch /realtype eq or { 4 array astore } if
  0 4 2 index length 4 sub {
    1 index exch 4 getinterval aload pop 4 2 roll moveto
    1 index 0 rlineto 0 exch rlineto neg 0 rlineto closepath
  } for pop
} bind def
/Image { {
  (I) //Record exec 3 -1 roll dup //Number exec 3 -1 roll dup //Number exec 3 -1 roll
  0 0 2 index itransform //Point exec 1 0 2 index idtransform //Vector exec 0 1 2 index idtransform //Vector exec
} //Report exec pop pop pop } bind def
/DictImage { dup /Width get 1 index /Height get 2 index /ImageMatrix get //Image exec } bind def
/AnyImage {
  dup type /dicttype eq { dup /ImageMatrix known { //DictImage exec } if }
  { 4 index 4 index 3 index //Image exec } ifelse
} bind def
/Sheet { (P) //Record exec currentpagedevice /PageSize get aload pop //Pair exec (\n) //Put exec } bind def
userdict begin
/stroke //Stroke def
/fill //Fill def
/eofill //Fill def
/rectfill { gsave //Rectangles exec //Fill exec grestore } bind def
/rectstroke {
  gsave dup type /arraytype eq { dup length 6 eq } { false } ifelse
  { //Pen copy pop //Rectangles exec //Pen concat }
  { //Rectangles exec } ifelse //Stroke exec grestore
} bind def
[/show /ashow /widthshow /awidthshow /kshow] {
  [ { dup //Text exec } bind /exec load [ 4 index load ] cvx //Quietly /exec load ] cvx def
} forall
[/xshow /yshow /xyshow] {
  [ { 1 index //Text exec } bind /exec load [ 4 index load ] cvx //Quietly /exec load ] cvx def
} forall
[/glyphshow /shfill /ufill /ueofill /ustroke /clip /eoclip /rectclip] {
  [ 1 index 16 string cvs { { (U) //Record exec dup //Hex exec } //Report exec pop } bind /exec load
    [ 5 index load ] cvx //Quietly /exec load ] cvx def
} forall
/image { //AnyImage exec image } bind def
/imagemask { //AnyImage exec imagemask } bind def
/colorimage {
  1 index { dup } { 1 } ifelse 5 add dup 1 add index 1 index 1 add index 2 index index 4 -1 roll pop //Image exec
  colorimage
} bind def
/showpage { //Sheet exec //Finish exec showpage //Tarvelon.Work /Sent true put } bind def
end end
false setglobal
)ps";

} // namespace host

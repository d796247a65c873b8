// The prolog every PostScript card file of a run begins with, as the cards'
// reader expects it.
#pragma once

#include <string>

// The prolog of a run whose default name part is title ("bri0713") and which
// has pages pages in all.
inline std::string expected_prolog(const std::string& title, int pages) {
    return "%!\n"
           "%%Title: " +
           title + ".ps\n" + "%%Pages: " + std::to_string(pages) + "\n" +
           "%%BoundingBox: 0 0 5400 7900\n"
           "%%EndComments\n"
           "2.8346 2.8346 scale\n"
           "0.2 setlinewidth\n"
           "/bigfont{/Helvetica-Bold findfont 12 scalefont setfont}def\n"
           "/normbfont{/Helvetica findfont 6 scalefont setfont}def\n"
           "/owfont{/Helvetica findfont 4 scalefont setfont}def\n"
           "/normfont{/Helvetica-Bold findfont 3 scalefont setfont}def\n"
           "/normsfont{/Helvetica-Bold findfont 2 scalefont setfont}def\n"
           "/isofont\n"
           "{/Helvetica-Bold findfont%\n"
           "dup length dict begin\n"
           " {1 index /FID ne {def} {pop pop} ifelse} forall\n"
           " /Encoding ISOLatin1Encoding def\n"
           " currentdict\n"
           "end\n"
           "/Ti exch definefont pop\n"
           "/Ti findfont 5 scalefont setfont\n"
           "}def\n"
           "/klisofont\n"
           "{/Helvetica findfont%\n"
           "dup length dict begin\n"
           " {1 index /FID ne {def} {pop pop} ifelse} forall\n"
           " /Encoding ISOLatin1Encoding def\n"
           " currentdict\n"
           "end\n"
           "/Ti exch definefont pop\n"
           "/Ti findfont 3 scalefont setfont\n"
           "}def\n";
}

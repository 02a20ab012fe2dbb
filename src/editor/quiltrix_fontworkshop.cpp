/*
 * Runs the font workshop from FontDir, then loads the file it chose, switches to TheDraw font
 * drawing and selects the chosen font; a load failure clears the file name.
 */
#include "quiltrix_fontworkshop.h"

#include "quiltrix_state.h"
#include "zDialogs.h"
#include "zFileIO.h"
#include "zFontorium.h"
#include "zTDF.h"

namespace quiltrix {

bool RunFontWorkshop() {
  zFontorium::FontoriumDir = zFileIO::EnsureTrailingSlash(FontDir);
  if (!zFontorium::FontoriumMain(GrChar.FontFile, GrChar.FontIndex)) return false;
  if (!zTDF::LoadFontFile(GrChar.FontFile)) {
    GrChar.FontFile.clear();
    zDialogs::InfoBox(zDialogs::ibNotice, "Font Loading Error");
    return false;
  }
  DrawMode = dmTheDrawFont;
  zTDF::SelectFont(GrChar.FontIndex);
  return true;
}

}  // namespace quiltrix

// The state of the open font file.
#include "zTDF.h"

namespace zTDF {

uint8_t FontCount = 0;
// CurrentFont starts at 1, but FontCount 0 makes SelectedFontOffset refuse it until a font list is
// loaded.
uint8_t CurrentFont = 1;
TFontHeader CurrentHeader{};
TTDFont FileHeader{};
std::string FontFileName;
std::vector<TFontRecord> Fonts;
TFontChar LastGlyphSize{};
std::string GlyphList;

void ResetFontState() {
  FontCount = 0;
  CurrentFont = 1;
  CurrentHeader = TFontHeader{};
  FileHeader = TTDFont{};
  FontFileName.clear();
  Fonts.clear();
  LastGlyphSize = TFontChar{};
  GlyphList.clear();
}

}  // namespace zTDF

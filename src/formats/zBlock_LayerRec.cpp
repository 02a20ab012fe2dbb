/*
 * Converts a layer record's length-prefixed name to and from a string, keeping the length byte to
 * 12 so neither direction touches bytes past the name.
 */
#include "zBlock_LayerRec.h"

#include <algorithm>
#include <cstring>

namespace zBlock {

std::string GetLayerName(const TLayerRec& Rec) {
  std::size_t Len = std::min<std::size_t>(Rec.Name[0], LayerNameMax);
  return std::string(reinterpret_cast<const char*>(Rec.Name + 1), Len);
}

void SetLayerName(TLayerRec& Rec, const std::string& Name) {
  std::size_t Len = std::min(Name.size(), LayerNameMax);
  Rec.Name[0] = static_cast<uint8_t>(Len);
  std::memcpy(Rec.Name + 1, Name.data(), Len);
}

}  // namespace zBlock

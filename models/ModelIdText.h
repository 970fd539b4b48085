// Conversion of model IDs between the narrow form hosts pass (UTF-8, the library's "ANSI" code
// page) and the wide form the models hold.
#ifndef KAVO_MODELS_MODEL_ID_TEXT_H
#define KAVO_MODELS_MODEL_ID_TEXT_H

#include <string>

namespace KAVO {
namespace GeometryModelResource {

// Up to the first NUL; ill-formed UTF-8 becomes U+FFFD.
std::wstring ModelIdToWide(const std::string& id);
// Up to the first L'\0'; code points that have no UTF-8 form become U+FFFD.
std::string ModelIdToNarrow(const std::wstring& id);

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif

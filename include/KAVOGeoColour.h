// A colour record of four 8-bit components in a fixed order. The library gives them no meaning:
// it stores, copies and compares them component by component.
#ifndef KAVO_GEO_COLOUR_H
#define KAVO_GEO_COLOUR_H

#include <cstdint>

namespace KAVO {

struct SKAVOGeoColour {
    std::uint8_t m_c0 = 0;
    std::uint8_t m_c1 = 0;
    std::uint8_t m_c2 = 0;
    std::uint8_t m_c3 = 0;

    bool operator==(const SKAVOGeoColour& o) const {
        return m_c0 == o.m_c0 && m_c1 == o.m_c1 && m_c2 == o.m_c2 && m_c3 == o.m_c3;
    }
    bool operator!=(const SKAVOGeoColour& o) const { return !(*this == o); }
};

}  // namespace KAVO

#endif

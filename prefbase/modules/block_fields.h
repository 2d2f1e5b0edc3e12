// Named fields of the shared blocks that loading writes and the accessors
// read, where the block's type does not name them itself: the fields of the
// math blocks acom and srfc1 (known only by byte offset) and the bit fields packed into
// words of acom and cdcom. Other binaries read these fields by offset and bit
// range, so each is stated here once and every user takes it from here.
#ifndef PREFBASE_MODULES_BLOCK_FIELDS_H
#define PREFBASE_MODULES_BLOCK_FIELDS_H

#include <cstddef>
#include <cstdint>

#include "prefbase/blocks.h"
#include "prefbase/platform/numora.h"

namespace prefbase::blocks {

// A field of type T at a byte offset of acom.
template <typename T> struct AcomField {
    std::size_t offset;
};

// Bits firstBit..lastBit of an int32 word, bit 0 the least significant (the
// numbering of the platform's mbtin).
struct BitField {
    void* word;
    int32_t firstBit;
    int32_t lastBit;
};

// The address of an acom field; a constant expression, so tables that name
// acom fields stay constant-initialised.
template <typename T> constexpr void* address_of(AcomField<T> field)
{
    return &acom.rest.bytes[field.offset - offsetof(acom_s, rest)];
}

template <typename T> T& at(AcomField<T> field) { return *numora_field<T>(acom, field.offset); }

// A field of type T at a byte offset of the surface tolerances block srfc1.
template <typename T> struct Srfc1Field {
    std::size_t offset;
};

template <typename T> constexpr void* address_of(Srfc1Field<T> field) { return &srfc1.data.bytes[field.offset]; }

template <typename T> T& at(Srfc1Field<T> field) { return *numora_field<T>(srfc1, field.offset); }

constexpr BitField acom_bits(std::size_t wordOffset, int32_t firstBit, int32_t lastBit)
{
    return {address_of(AcomField<int32_t>{wordOffset}), firstBit, lastBit};
}

// The value held in a bit field.
inline int32_t read_bits(const BitField& field)
{
    const auto width = static_cast<unsigned>(field.lastBit - field.firstBit + 1);
    const auto word = static_cast<uint32_t>(*static_cast<const int32_t*>(field.word));
    const uint32_t mask = width >= 32 ? ~0u : (1u << width) - 1u;
    return static_cast<int32_t>((word >> field.firstBit) & mask);
}

// ---- acom: Drafting ------------------------------------------------------------
namespace acom_fields {

inline constexpr AcomField<double> extensionLineAngle{48}; // radians
inline constexpr AcomField<double> toleranceUpperValueInch{56};
inline constexpr AcomField<double> toleranceLowerValueInch{64};
inline constexpr AcomField<double> textAngle{72}; // radians
inline constexpr AcomField<double> idSymbolSize{176};
inline constexpr AcomField<double> arrowSize{184};
inline constexpr AcomField<double> textLine{192};
inline constexpr AcomField<double> pointLine1{280};
inline constexpr AcomField<double> lineArrow{288};
inline constexpr AcomField<double> stubbSize{296};

// Packed dimension words.
inline constexpr BitField textArrowPlacement = acom_bits(1860, 0, 2);
inline constexpr BitField leaderOrientation = acom_bits(1860, 3, 3);
inline constexpr BitField extensionLines = acom_bits(1860, 4, 6);
inline constexpr BitField dimensionDecimalPlaces = acom_bits(1860, 7, 10);
inline constexpr BitField toleranceDecimalPlaces = acom_bits(1860, 11, 14);
inline constexpr BitField fractionDenominator = acom_bits(1864, 0, 2);
inline constexpr BitField toleranceType = acom_bits(1864, 3, 6);
inline constexpr BitField appendedTextSite = acom_bits(1864, 10, 12);
inline constexpr BitField textOrientation = acom_bits(1864, 13, 15);
inline constexpr BitField horizontalTextJust = acom_bits(1884, 0, 1);
inline constexpr BitField diaRadPlacementSite = acom_bits(1884, 2, 4);
inline constexpr BitField tolerancePlacementSite = acom_bits(1884, 5, 6);
inline constexpr BitField dualDimensionsMethod = acom_bits(1884, 7, 9);
inline constexpr BitField dualDimensionsUnits = acom_bits(1884, 10, 12);
inline constexpr BitField verticalTextJust = acom_bits(1884, 13, 14);
inline constexpr BitField dualDimensionDecimalPlaces = acom_bits(1888, 0, 3);
inline constexpr BitField dualToleranceDecimalPlaces = acom_bits(1888, 4, 7);
inline constexpr BitField dualFractionDenominator = acom_bits(1888, 8, 10);
inline constexpr BitField linearUnits = acom_bits(1888, 11, 13);
inline constexpr BitField angularUnits = acom_bits(1892, 0, 2);
inline constexpr BitField decimalPoint = acom_bits(1892, 3, 3); // 0 period, 1 comma
inline constexpr BitField arrowhead1Type = acom_bits(1892, 11, 13);
inline constexpr BitField entitySite = acom_bits(1896, 5, 8);

} // namespace acom_fields

// ---- acom: QK ---------------------------------------------------------------------
namespace acom_fields {

inline constexpr AcomField<double> filletRadius{40};
inline constexpr AcomField<double> tolerance{208};
inline constexpr AcomField<double> dashSize{232};
inline constexpr AcomField<double> spaceSize{240};
// Receives the loaded tolerance after every QK load.
inline constexpr AcomField<double> toleranceCopy{248};
inline constexpr AcomField<int32_t> fontDisplayMode{1868}; // 0 software, 1 hardware
inline constexpr AcomField<int32_t> textFieldDecimalPlaces{1904};
// Set to 0 after every QK load; what it holds is the math library's business.
inline constexpr AcomField<int32_t> qkClearedWord{1912};
inline constexpr AcomField<int32_t> systemColor{1960};

} // namespace acom_fields

// ---- srfc1: Solids -------------------------------------------------------------
namespace srfc1_fields {

inline constexpr Srfc1Field<double> distanceTolerance{0};
inline constexpr Srfc1Field<double> angleTolerance{8}; // degrees, as the default gives it

} // namespace srfc1_fields

// ---- cdcom: the packed dimension flags ------------------------------------------
namespace cdcom_fields {

inline constexpr BitField runoutArrowFilled{&cdcom.dimensionFlags, 2, 2};
inline constexpr BitField arrowhead2Type{&cdcom.dimensionFlags, 4, 6};
inline constexpr BitField radiusDisplay{&cdcom.dimensionFlags, 7, 7};
inline constexpr BitField filledArrowheads{&cdcom.dimensionFlags, 8, 8};
inline constexpr BitField dimTrailingZeros{&cdcom.dimensionFlags, 10, 10};
inline constexpr BitField dimLineBetweenExtLine{&cdcom.dimensionFlags, 11, 11};

} // namespace cdcom_fields

} // namespace prefbase::blocks

#endif // PREFBASE_MODULES_BLOCK_FIELDS_H

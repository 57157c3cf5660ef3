#pragma once
// The descriptions of the weld-designation properties, added to the active document by this
// library when the drawing library cannot add them.
#include <array>
#include <cstdint>

namespace PropertiesFuncs {

// The ids under which the drawing library writes the properties of a weld designation; both
// libraries use the same values.
inline constexpr std::array<uint64_t, 56> kDesignationPropertyIds = {
    202944359954, 134784853542, 207404723683, 14,           163553665343, 265534874050, 241637990644,
    123329257641, 300469453720, 323499895979, 231023331527, 143135688002, 148514943132, 306355507006,
    144213856131, 144167396638, 277814925733, 157928306159, 182861702170, 230272790312, 243653796732,
    276797966549, 230552626348, 238870015879, 272121372448, 264682777618, 219155433741, 281970576343,
    270575361503, 263032241709, 259785282896, 267333539741, 144572929447, 269655078337, 264654842339,
    324108467355, 285524358730, 281540224441, 292873915341, 292777307828, 191047795167, 181310398405,
    139880623175, 136159039358, 148787017614, 132325186133, 229045259617, 264182721888, 213980853038,
    220614527190, 273073470302, 132943248574, 132278386330, 255809499369, 259115252653, 265981889984};

// Makes sure each description is in the active document's property cache, in the order above;
// the first is asked for with the flag false, every other with true. Ids that cannot be added
// are skipped.
void addDescriptionOfProperties();

}  // namespace PropertiesFuncs

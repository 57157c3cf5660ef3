#pragma once
// Technical requirements of a drawing or a model: a text of paragraphs, the numbered ones
// being the requirement items, and hypertext items of other texts that refer to an item and
// show its number.
#include <cstdint>

#include "vtapi/VtAPI2D.h"

namespace vtapi {

enum vtParagraphStateEnum : int32_t { vtParagraphPlain = 0, vtParagraphNumbered = 1 };

// A paragraph of technical requirements: a text line with its state.
class ITextParagraph : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(900);
  virtual int32_t GetParagraphState() = 0;
  virtual void SetParagraphState(int32_t state) = 0;
};
VTAPI_SMART_PTR(ITextParagraph);

// What a hypertext item shows of the object it refers to: a text of a leader (0-4, the host's
// order of a leader's texts; a cut line's or remote element's designation is text 0), or the
// value of one of its properties.
enum vtHypertextTypeEnum : int32_t {
  vtHTObjectText = 0,
  vtHTObjectText1 = 1,
  vtHTObjectText2 = 2,
  vtHTObjectText3 = 3,
  vtHTObjectText4 = 4,
  vtHTObjectProperty = 128,
};

// Item types of a text line: a plain run, or a hypertext item that shows what it refers to.
enum vtTextItemTypeEnum : int32_t { vtTItString = 0, vtTItHyperText = 8192 };
// Line types of a text: every line the host writes is a text line.
enum vtTextLineTypeEnum : int32_t { vtTLText = 1 };

// A text line that takes hypertext items: an item at position (-1: after the last) that refers
// to object. For the technical requirements it shows the number of their item `referenceIndex`
// (kind 0, the other options 0, -1, 0); for any other object it shows what `kind` names, a
// property by `propertyId` (options 0, 0, -1).
class ITextHypertextLine : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(901);
  virtual bool AddHypertextItem(int32_t position, const IAPIObjectPtr& object, int32_t kind, int32_t option2,
                                int32_t referenceIndex, int32_t option3, uint64_t propertyId) = 0;
};
VTAPI_SMART_PTR(ITextHypertextLine);

// The items of a text line as a whole, and the line's type (offered by text lines).
class ITextLineItems : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(904);
  // Removes every item, hypertext items included.
  virtual void RemoveAllItems() = 0;
  virtual int32_t GetLineType() = 0;
};
VTAPI_SMART_PTR(ITextLineItems);

// The type of a text item (offered by text items).
class ITextItemType : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(905);
  virtual int32_t GetItemType() = 0;
};
VTAPI_SMART_PTR(ITextItemType);

// The technical requirements of a drawing (offered by its 2D document).
class ITechnicalDemand : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(902);
  // Whether the drawing has requirements (a text of at least one paragraph).
  virtual bool IsCreated() = 0;
  // The paragraphs; a new line is a plain paragraph.
  virtual ITextPtr GetText() = 0;
  // Applies the changes made through this object to the drawing; false when there is nothing
  // to show. Changes not applied are dropped when the object is released.
  virtual bool Update() = 0;
};
VTAPI_SMART_PTR(ITechnicalDemand);

// The technical requirements of a model (offered by its 3D document).
class ITechnicalDemand3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(903);
  virtual bool IsCreated() = 0;
  virtual ITextPtr GetText() = 0;
  virtual bool Update() = 0;
};
VTAPI_SMART_PTR(ITechnicalDemand3D);

}  // namespace vtapi

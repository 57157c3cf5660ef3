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

// A text line that takes hypertext items: an item at position (-1: after the last) that
// refers to the item `referenceIndex` of object; the other arguments are the host's reference
// options (0, 0 and -1, 0 for a requirement item).
class ITextHypertextLine : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(901);
  virtual bool AddHypertextItem(int32_t position, const IAPIObjectPtr& object, int32_t option1, int32_t option2,
                                int32_t referenceIndex, int32_t option3, int32_t option4) = 0;
};
VTAPI_SMART_PTR(ITextHypertextLine);

// The technical requirements of a drawing (offered by its 2D document).
class ITechnicalDemand : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(902);
  // Whether the drawing has requirements (a text of at least one paragraph).
  virtual bool IsCreated() = 0;
  // The paragraphs; a new line is a plain paragraph.
  virtual ITextPtr GetText() = 0;
  // Shows the changed text; false when there is nothing to show.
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

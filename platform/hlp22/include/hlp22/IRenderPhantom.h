#pragma once
// The phantom of one object a process shows over the model while it runs.
#include <cstdint>

namespace hlp22 {

class IRenderPhantom {
 public:
  // Whether the last redraw could build the phantom.
  virtual bool isSuccessUpdate() const = 0;
  virtual bool isEmpty() const = 0;
  virtual bool redrawPhantom() = 0;
  // Removes the phantom from the document.
  virtual void clearPhantom() = 0;
  virtual void setVisible(bool visible) = 0;
  // Draws the phantom in the colour of the active object (active) or of the others.
  virtual void updateHighlighting(bool active) = 0;
  virtual void highlightFace(uint32_t index) = 0;
  virtual ~IRenderPhantom() = default;
};

}  // namespace hlp22

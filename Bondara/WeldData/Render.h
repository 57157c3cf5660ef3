#pragma once
// The phantom of one welding object while a process creates or edits it: the object's faces,
// edges, special points and designation-plane square drawn over the model as the document's
// external tessellation objects, read from the object's rebuilder result.
#include <cstdint>
#include <memory>
#include <vector>

#include "hlp22/IRenderPhantom.h"
#include "kernel/MbFace.h"
#include "molvane/WeldingRebuilder.h"
#include "vtapi/VtAPI.h"

namespace hlp {

class IRenderPhantom : public hlp22::IRenderPhantom {
 public:
  // A forced phantom must be redrawn at the next opportunity (a parameter of all seams changed).
  virtual void setForcedRedraw(bool forced) = 0;
  virtual bool isForcedRedraw() const = 0;
};

}  // namespace hlp

class Render : public hlp::IRenderPhantom {
 public:
  Render(vtapi::IVeltraDocument3DPtr doc3D, RebuilderResultPtr editor);
  // Removes the objects still in the document: the host would keep them otherwise.
  ~Render() override;
  Render(const Render&) = delete;
  Render& operator=(const Render&) = delete;

  bool isSuccessUpdate() const override { return m_successUpdate; }
  bool isEmpty() const override { return !m_facesPhantom && !m_pointsPhantom; }
  bool redrawPhantom() override;
  void clearPhantom() override;
  void setVisible(bool visible) override;
  void updateHighlighting(bool active) override;
  // Draws the face of that index in the second colour; an index past the faces empties it.
  void highlightFace(uint32_t index) override;
  void setForcedRedraw(bool forced) override { m_forcedRedraw = forced; }
  bool isForcedRedraw() const override { return m_forcedRedraw; }

 private:
  // The sag the work part gives, by its magnitude and at least the finest the phantoms take.
  double sagOfWorkPart() const;
  void redrawEdges();
  void redrawPoints(double sag);
  bool updatePlanePhantom(double sag);
  void setFacesTesselationToPhantom(const vtapi::IExternalTessellationObjectPtr& phantom,
                                    const std::vector<MbFloatGrid>& grids, vtapi::Color color);
  bool getPointsTessellation(double sag, std::vector<float>& points, std::vector<int32_t>& indexes,
                             std::vector<double>& places) const;
  void ensureObject(vtapi::IExternalTessellationObjectPtr& phantom);
  std::vector<vtapi::IExternalTessellationObjectPtr*> existingObjects();

  vtapi::IVeltraDocument3DPtr m_doc3D;
  vtapi::IExternalTessellationManagerPtr m_tessMngPtr;
  vtapi::IExternalTessellationObjectPtr m_facesPhantom;
  vtapi::IExternalTessellationObjectPtr m_edgesPhantom;
  vtapi::IExternalTessellationObjectPtr m_pointsPhantom;
  vtapi::IExternalTessellationObjectPtr m_planePhantom;
  vtapi::IExternalTessellationObjectPtr m_selFacePhantom;
  RebuilderResultPtr m_maker;
  bool m_successUpdate = false;
  bool m_forcedRedraw = false;
  vtapi::Color m_chooseColor1 = 0;
  vtapi::Color m_chooseColor2 = 0;
};

namespace RenderTool {

// Draws the face into the caller's phantom object (made when empty) in the second system
// colour; without a face or a tessellation manager it clears the object and gives false.
bool drawFace(vtapi::IVeltraDocument3DPtr doc3D, std::shared_ptr<const MbFace> curFace,
              vtapi::IExternalTessellationObjectPtr& surfacePhantom);

}  // namespace RenderTool

#pragma once
// A host with the tee: a base plate 200 x 100 x 10 and a rib 200 x 10 x 80 standing on its
// middle, as two components of an assembly.
#include <vector>

#include "HostFixture.h"

namespace seamline::test {

class TeeTest : public HostTest {
 protected:
  void SetUp() override;

  vtapi::IModel3DPtr Model() const { return vtapi::IModel3DPtr(document_); }
  vtapi::IPart3DPtr Top() const { return vtapi::IVeltraDocument3DPtr(document_)->GetTopPart(); }
  // The objects of a collection.
  static std::vector<vtapi::IModelObjectPtr> Items(const vtapi::IModelObjectCollectionPtr& collection);
  // The rib's two long bottom edges: the joint lines of the tee.
  std::vector<vtapi::IModelObjectPtr> JointLines() const;

  vtapi::IVeltraDocumentPtr document_;
  vtapi::IModelObjectPtr base_, rib_;
};

}  // namespace seamline::test

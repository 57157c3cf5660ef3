// A library property page as the host's property panel asks it.
#include "TestProcess.h"
#include "hlp22/BaseLibProperties.h"

namespace seamline::test {
namespace {

// Offers two properties by index and writes each host call into log_. The log is held by
// reference, so the vector has to outlive the page.
class TestPage final : public LibPropVtAPi::BaseLibProperties {
 public:
  TestPage(vtapi::IVeltraDocument3DPtr document, std::vector<std::string>& log)
      : BaseLibProperties(std::move(document), false), log_(log) {}
  void init() override { log_.push_back("init"); }
  std::wstring GetGroupName() override {
    log_.push_back("GetGroupName");
    return L"Сварка";
  }
  // The host counts the index up from 0 until it gets false, so index 2 ends the list and still
  // leaves a log entry. The check has to stand before kIds[index], which has two elements.
  bool GetProperty(int32_t index, const vtapi::IPropertyParamPtr& param) override {
    log_.push_back("GetProperty " + std::to_string(index));
    if (index >= 2) return false;
    param->SetPropertyId(kIds[index]);
    param->SetResourceModule(TestModule().Handle());
    param->SetControlType(index == 0 ? vtapi::vtOPControlListCheck : vtapi::vtOPControlExternalStringEdit);
    if (index == 1) param->SetReadOnly(true);
    return true;
  }
  // Copies the page's own state into the host's parameter; the id picks the value type, a bool for
  // 3005 and a string for 3006.
  bool UpdateProperty(const vtapi::IPropertyParamPtr& param) override {
    log_.push_back("UpdateProperty " + std::to_string(param->GetPropertyId()));
    vtapi::PropertyValue value;
    if (param->GetPropertyId() == kIds[0]) value.SetBool(drawSeam);
    else value.SetString(material);
    param->SetValue(value);
    return true;
  }
  // Only 3005 is read back from the parameter. For 3006 the material was already set in
  // OnChoiceProperty, so this call has nothing to copy, yet it still runs createTmpObj.
  int32_t ApplyProperty(const vtapi::IPropertyParamPtr& param) override {
    log_.push_back("ApplyProperty " + std::to_string(param->GetPropertyId()));
    createTmpObj();
    if (param->GetPropertyId() == kIds[0]) drawSeam = param->GetValue().GetBool();
    return 1;
  }
  // Returning false leaves material as it was, and the host then makes no ApplyProperty call.
  bool OnChoiceProperty(const vtapi::IPropertyParamPtr& param) override {
    log_.push_back("OnChoiceProperty " + std::to_string(param->GetPropertyId()));
    if (!chooses) return false;
    material = L"Проволока Св-08Г2С";
    return true;
  }

  static constexpr int32_t kIds[2] = {3005, 3006};
  bool drawSeam = true;
  bool chooses = true;
  std::wstring material = L"Сталь";

 private:
  std::vector<std::string>& log_;
};

TEST_F(ProcessTest, APropertyPageIsAskedInTheProtocolsOrder) {
  // The raw pointer is kept beside the smart pointer because the interface does not show drawSeam,
  // chooses or tmpObjCount.
  auto* made = new TestPage(vtapi::IVeltraDocument3DPtr(document_), log_);
  const vtapi::IModelUserObjectPtr seam = Model()->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  made->setEditedObject(vtapi::IVeltraAPIObjectPtr(seam));
  made->init();
  vtapi::SmartPtr<vtapi::ILibraryPropertiesObject> page(static_cast<vtapi::ILibraryPropertiesObject*>(made));

  EXPECT_EQ(host().PropertyPanelText(page),
            "group \"Сварка\"\n"
            "  property 3005 kind 15 value true\n"
            "  property 3006 kind 35 value \"Сталь\" read-only\n");
  EXPECT_EQ(log_, (std::vector<std::string>{"init", "GetGroupName", "GetProperty 0", "UpdateProperty 3005",
                                            "GetProperty 1", "UpdateProperty 3006", "GetProperty 2"}));

  log_.clear();
  vtapi::PropertyValue off;
  off.SetBool(false);
  ASSERT_TRUE(host().ChangeProperty(page, 3005, off));
  EXPECT_FALSE(made->drawSeam);
  EXPECT_EQ(log_.back(), "ApplyProperty 3005");
  EXPECT_EQ(made->tmpObjCount(), 1);
  EXPECT_EQ(seam->GetModifiedCount(), 1) << "the edited object is marked for its rebuild";
  EXPECT_EQ(vtapi::IUndo3DPtr(document_)->GetUndoCount(), 1) << "a change from the panel is one undo step";

  log_.clear();
  ASSERT_TRUE(host().ChooseProperty(page, 3006));
  // Only the last two entries are compared, so other calls the host makes before the choice do not
  // matter here.
  EXPECT_EQ(std::vector<std::string>(log_.end() - 2, log_.end()),
            (std::vector<std::string>{"OnChoiceProperty 3006", "ApplyProperty 3006"}));
  // Printing the panel asks the page again and adds log entries, so it comes after the log check.
  EXPECT_NE(host().PropertyPanelText(page).find("Проволока"), std::string::npos);
  made->chooses = false;
  log_.clear();
  EXPECT_FALSE(host().ChooseProperty(page, 3006));
  EXPECT_EQ(log_.back(), "OnChoiceProperty 3006") << "no apply after a choice that chose nothing";
  EXPECT_FALSE(host().ChangeProperty(page, 3999, off)) << "the page has no such property";
}

}  // namespace
}  // namespace seamline::test

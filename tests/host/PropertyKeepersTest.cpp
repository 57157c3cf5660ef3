// Property libraries, document properties made from their descriptions, and the values that
// objects keep through their property keepers.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "HostFixture.h"
#include "veltra/Scenario.h"
#include "vtapi/VtText.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// Writes small property libraries, opens them through the host, copies their descriptions into
// documents and checks the values that objects keep, in memory and after saving and reopening.
// OpenPropertyLibrary gives descriptions, NewPropertyFrom copies one for a document, ApplyProperty
// makes it the document's own, and an object's keeper then takes a value for it. Drawing files tie
// values to objects by ref, model files by product data key. The damage tests change one piece of
// a good file and expect a refusal that names the file, the line and the reason.
class PropertyKeepersTest : public HostTest {
 protected:
  // Gives null on failure and leaves the reason in error; the tests read error after a failed
  // open.
  vtapi::IPropertyMngPtr Open(const fs::path& file, std::wstring& error) {
    vtapi::IPropertyLibrariesPtr libraries = vtapi::SmartPtr<vtapi::IApplication>(&host().Api());
    return libraries->OpenPropertyLibrary(file.wstring(), error);
  }
  // Each call writes over the same file, so a test has one such library at a time. Binary mode
  // keeps tabs, "\r\n" and a missing last newline as given, and the temporary stream closes at the
  // end of its statement, before a caller opens the file.
  fs::path Write(const std::string& text) {
    const fs::path file = root_ / "Test.vpl";
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // The setter used decides the type the value carries, and a keeper checks it: Text for an int
  // property is refused below.
  static vtapi::PropertyValue Int(int64_t value) {
    vtapi::PropertyValue result;
    result.SetInt(value);
    return result;
  }
  static vtapi::PropertyValue Text(const std::wstring& value) {
    vtapi::PropertyValue result;
    result.SetString(value);
    return result;
  }
  static vtapi::PropertyValue Real(double value) {
    vtapi::PropertyValue result;
    result.SetDouble(value);
    return result;
  }
  // Applies the descriptions of a test library to the document.
  void Describe(const vtapi::IVeltraDocumentPtr& document, const std::string& library) {
    std::wstring error;
    auto descriptions = Open(Write(library), error);
    // A fatal assertion returns from Describe alone; the test that called it goes on.
    ASSERT_TRUE(descriptions) << vtapi::WideToUtf8(error);
    vtapi::IPropertyKeepersPtr keepers = vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
    for (int32_t i = 0; i < descriptions->GetPropertyCount(); ++i) {
      vtapi::IPropertyPtr created = keepers->NewPropertyFrom(descriptions->GetPropertyByIndex(i));
      // The first entry of the library becomes read-only and the rest do not, so a saved file has
      // to show both states.
      created->SetReadOnly(i == 0);
      ASSERT_TRUE(keepers->ApplyProperty(created));
    }
  }
  // Each case changes one piece of a good file: the reader names the line and says why.
  struct DamagedCase {
    // The first occurrence of from is the one replaced, so it must be long enough to single out
    // the intended record. The line counts from 1 in the damaged file, and message is the text
    // that follows "line N: ".
    std::string from, to;
    int line;
    std::string message;
  };
  // The good text is taken by value because replace edits it in place; the caller's copy stays
  // whole for the next case.
  static void WriteDamaged(const fs::path& file, std::string good, const DamagedCase& c) {
    const size_t at = good.find(c.from);
    // A piece that no longer occurs in the good text stops here; replace would throw
    // std::out_of_range for npos.
    ASSERT_NE(at, std::string::npos) << c.from;
    std::ofstream(file, std::ios::binary) << good.replace(at, c.from.size(), c.to);
  }
  // Each damaged file, opened by `open` (which gives the error), opens nothing.
  template <size_t N, class Open>
  void ExpectRefused(const DamagedCase (&cases)[N], const std::string& good, const fs::path& file, Open open) {
    // Taken once before the first case, so a document left behind by a refused open shows in the
    // comparison after the last one.
    const int32_t documents = host().Api().GetDocuments()->GetCount();
    for (const DamagedCase& c : cases) {
      WriteDamaged(file, good, c);
      // The callback does its own check that nothing opened and returns the reason as UTF-8, since
      // drawings report errors in a std::string and models in a std::wstring.
      const std::string error = open(file);
      const std::string says = "line " + std::to_string(c.line) + ": " + c.message;
      EXPECT_NE(error.find(file.filename().string() + ", " + says), std::string::npos) << error;
    }
    EXPECT_EQ(host().Api().GetDocuments()->GetCount(), documents);
  }
};

TEST_F(PropertyKeepersTest, TheShippedLibraryDescribesEveryDesignationProperty) {
  std::wstring error;
  auto library = Open(BuildStage() / "Libs/Seamline/DataWeld/SysWeld/PropertyWeld.vpl", error);
  ASSERT_TRUE(library) << vtapi::WideToUtf8(error);
  struct Expected {
    vtapi::NumericId id;
    vtapi::vtPropertyTypeEnum type;
    const wchar_t* unit;
  };
  // Many of these ids do not fit in 32 bits: 143135688002 is far above 4294967295, so a narrower
  // id type anywhere on the way would lose them.
  for (const Expected& e : {Expected{4, vtapi::vtPropertyTypeString, L""}, Expected{5, vtapi::vtPropertyTypeString, L""},
                            Expected{9, vtapi::vtPropertyTypeString, L""}, Expected{14, vtapi::vtPropertyTypeInt, L""},
                            Expected{143135688002, vtapi::vtPropertyTypeDouble, L"м"},
                            Expected{277814925733, vtapi::vtPropertyTypeDouble, L"м2"},
                            Expected{157928306159, vtapi::vtPropertyTypeDouble, L"кг/м3"},
                            Expected{306355507006, vtapi::vtPropertyTypeDouble, L"кг"},
                            Expected{144167396638, vtapi::vtPropertyTypeString, L""},
                            Expected{123329257641, vtapi::vtPropertyTypeInt, L""},
                            Expected{229045259617, vtapi::vtPropertyTypeString, L""},
                            Expected{122448888671, vtapi::vtPropertyTypeDouble, L"м"},
                            Expected{303180599064, vtapi::vtPropertyTypeString, L""},
                            Expected{284214719880, vtapi::vtPropertyTypeInt, L""},
                            Expected{221775207504, vtapi::vtPropertyTypeDouble, L"м"},
                            Expected{307894634301, vtapi::vtPropertyTypeDouble, L"кг"},
                            Expected{157977729053, vtapi::vtPropertyTypeInt, L""},
                            Expected{227455031222, vtapi::vtPropertyTypeString, L""}}) {
    vtapi::IPropertyDescriptionPtr description = library->GetProperty(e.id);
    // Fatal, because the next lines go through the pointer.
    ASSERT_TRUE(description) << e.id;
    EXPECT_EQ(description->GetValueType(), e.type) << e.id;
    EXPECT_EQ(description->GetUnit(), e.unit) << e.id;
    EXPECT_FALSE(library->GetProperty(e.id)->GetName().empty());
  }
  // The table above checks 18 entries by id; the total covers the rest, and has to change whenever
  // the shipped library gains or loses a property.
  EXPECT_EQ(library->GetPropertyCount(), 84);
}

TEST_F(PropertyKeepersTest, AMissingOrDamagedLibraryIsRefusedWithItsReason) {
  std::wstring error;
  EXPECT_FALSE(Open(root_ / "None.vpl", error));
  EXPECT_NE(error.find(L"None.vpl"), std::wstring::npos);
  fs::create_directories(root_ / "Folder.vpl");  // opens as a file would, but reads nothing
  EXPECT_FALSE(Open(root_ / "Folder.vpl", error));
  EXPECT_NE(error.find(L"cannot be opened"), std::wstring::npos);
  for (const std::string damaged : {"# ok\n7\tint\t-\tFine\n\n8\tinteger\t-\tBad type\n",
                                    "# ok\n7\tint\t-\tFine\n\nx8\tint\t-\tBad id\n",
                                    "# ok\n7\tint\t-\tFine\n\n7\tint\t-\tTwice\n",
                                    "# ok\n7\tint\t-\tFine\n\n8\tint\n"}) {
    EXPECT_FALSE(Open(Write(damaged), error)) << damaged;
    EXPECT_NE(error.find(L"line 4"), std::wstring::npos) << vtapi::WideToUtf8(error);
  }
}

// A library opened again is read again only when its file changed, in place and at the same
// size too; the comment is the rest of its line.
TEST_F(PropertyKeepersTest, ALibraryIsReadAgainOnlyWhenItsFileChanged) {
  std::wstring error;
  // The note contains a tab, its line ends in "\r\n" and the last line has no newline. The comment
  // must come back with its tab and without the carriage return, and property 8 must still be
  // read.
  const fs::path file = Write("7\tint\t-\tFine\tA note\twith a tab\r\n8\tstring\t-\tText");
  const vtapi::IPropertyMngPtr first = Open(file, error);
  ASSERT_TRUE(first) << vtapi::WideToUtf8(error);
  EXPECT_EQ(vtapi::IPropertyCommentPtr(first->GetProperty(7))->GetComment(), L"A note\twith a tab");
  EXPECT_EQ(first->GetProperty(8)->GetName(), L"Text");
  // The same object is expected, not an equal copy: an unchanged file gives back the library
  // already read.
  EXPECT_TRUE(vtapi::IsSameObject(Open(file, error), first));
  // "Good" has as many letters as "Fine", so the file keeps its size; a comparison of sizes alone
  // would give the old name.
  std::ofstream(file, std::ios::binary) << "7\tint\t-\tGood\tA note\twith a tab\r\n8\tstring\t-\tText";
  const vtapi::IPropertyMngPtr changed = Open(file, error);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->GetProperty(7)->GetName(), L"Good");
  // A changed file that cannot be read opens nothing, rather than falling back to the library read
  // earlier from this path.
  std::ofstream(file, std::ios::binary) << "7\tint\t-\tGood\n7\tint\t-\tTwice\n";
  EXPECT_FALSE(Open(file, error));
  EXPECT_NE(error.find(L"line 2"), std::wstring::npos);
}

// A value the document itself keeps (a drawing's total mass) does not keep the document alive
// once it is closed.
TEST_F(PropertyKeepersTest, ADocumentsOwnValueLetsTheClosedDocumentGo) {
  std::wstring error;
  auto library = Open(Write("3\tdouble\tкг\tMass\n"), error);
  ASSERT_TRUE(library);
  // The count is shared by all hosts, being static, so the test compares with the number found
  // here and not with zero.
  const int alive = veltra::Host::DocumentsAlive();
  {
    // The block has to end before the last count is read: document, properties and keepers are
    // smart pointers and could keep the document alive by themselves.
    auto document = host().CreateDocument(vtapi::vtDocumentDrawing);
    EXPECT_EQ(veltra::Host::DocumentsAlive(), alive + 1);
    vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
    vtapi::IPropertyKeepersPtr keepers = properties;
    ASSERT_TRUE(keepers->ApplyProperty(keepers->NewPropertyFrom(library->GetProperty(3))));
    // The document is here both the store of the value and the object that has it. A strong
    // reference from the store back to its object would close a ring, and the count would never
    // fall again.
    ASSERT_TRUE(keepers->GetPropertyKeeper(document)->SetPropertyValue(properties->GetProperty(3), Real(12.5)));
    using Values = std::vector<std::pair<vtapi::NumericId, std::string>>;
    EXPECT_EQ(host().ObjectProperties(document, document), (Values{{3, "12.5"}}));
    host().CloseDocument(document);
  }
  EXPECT_EQ(veltra::Host::DocumentsAlive(), alive);
}

TEST_F(PropertyKeepersTest, ObjectsKeepValuesOfTheDocumentsDescriptionsOfTheirType) {
  std::wstring error;
  auto library = Open(Write("1\tint\t-\tCount\n2\tstring\t-\tText\n3\tdouble\tм\tLength\n"), error);
  ASSERT_TRUE(library);
  auto document = host().CreateDocument(vtapi::vtDocumentDrawing);
  vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
  vtapi::IPropertyKeepersPtr keepers = properties;
  ASSERT_TRUE(keepers);
  // A new drawing describes 4, 5 and 9 by itself; 14 is in the shipped library but not in a new
  // document.
  EXPECT_TRUE(properties->GetProperty(4) && properties->GetProperty(5) && properties->GetProperty(9));
  EXPECT_FALSE(properties->GetProperty(14));

  for (vtapi::NumericId id : {1, 2}) {
    vtapi::IPropertyPtr created = keepers->NewPropertyFrom(library->GetProperty(id));
    created->SetReadOnly(id == 1);
    EXPECT_FALSE(properties->GetProperty(id));  // until applied
    ASSERT_TRUE(keepers->ApplyProperty(created));
  }
  vtapi::IVeltraDocument2DPtr drawing = document;
  auto first = drawing->AddMacroObject();
  auto second = drawing->AddMacroObject();
  auto keeper = keepers->GetPropertyKeeper(first);
  // Property 1 was made read-only above, yet the keeper takes the value: the flag describes the
  // property and does not block this call.
  EXPECT_TRUE(keeper->SetPropertyValue(properties->GetProperty(1), Int(7)));
  EXPECT_FALSE(keeper->SetPropertyValue(properties->GetProperty(1), Text(L"seven")));  // wrong type
  EXPECT_FALSE(keeper->SetPropertyValue(library->GetProperty(3), Int(1)));            // not in the document
  EXPECT_TRUE(keepers->GetPropertyKeeper(second)->SetPropertyValue(properties->GetProperty(2), Text(L"a \"b\"")));
  EXPECT_TRUE(keepers->GetPropertyKeeper(second)->SetPropertyValue(properties->GetProperty(1), Int(3)));

  using Values = std::vector<std::pair<vtapi::NumericId, std::string>>;
  EXPECT_EQ(host().ObjectProperties(document, first), (Values{{1, "7"}}));
  // The list is ordered by id, although 2 was set before 1. A string appears in quotes with its
  // inner quotes left as they are, unlike the escaped form in a saved file.
  EXPECT_EQ(host().ObjectProperties(document, second), (Values{{1, "3"}, {2, "\"a \"b\"\""}}));
  const auto descriptions = host().PropertyDescriptions(document);
  // Two and not five: the properties a drawing has by itself are not in this list.
  ASSERT_EQ(descriptions.size(), 2u);
  EXPECT_TRUE(descriptions[0].readOnly);
  EXPECT_FALSE(descriptions[1].readOnly);

  // Removing a description takes its value from both objects as well. The second call finds no
  // such property and returns false.
  EXPECT_TRUE(keepers->RemoveProperty(1));
  EXPECT_FALSE(keepers->RemoveProperty(1));
  EXPECT_TRUE(host().ObjectProperties(document, first).empty());
  EXPECT_EQ(host().ObjectProperties(document, second), (Values{{2, "\"a \"b\"\""}}));
}

TEST_F(PropertyKeepersTest, AKeeperStaysTheObjectsWhileOthersAreMade) {
  auto document = host().CreateDocument(vtapi::vtDocumentDrawing);
  vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
  vtapi::IPropertyKeepersPtr keepers = properties;
  vtapi::IVeltraDocument2DPtr drawing = document;
  auto first = drawing->AddMacroObject();
  auto keeper = keepers->GetPropertyKeeper(first);
  std::vector<vtapi::IPropertyKeeperPtr> others;
  // The first keeper is held while forty more are made. If keepers lived in storage that moves as
  // it grows, the held one could come to point at freed memory or at another object.
  for (int i = 0; i < 40; ++i) others.push_back(keepers->GetPropertyKeeper(drawing->AddMacroObject()));
  EXPECT_TRUE(keeper->SetPropertyValue(properties->GetProperty(5), Text(L"первый")));
  EXPECT_TRUE(others.front()->SetPropertyValue(properties->GetProperty(5), Text(L"второй")));
  EXPECT_EQ(host().ObjectProperties(document, first),
            (std::vector<std::pair<vtapi::NumericId, std::string>>{{5, "\"первый\""}}));
  vtapi::PropertyValue value;
  // Asking again for the object's keeper gives access to the value written through the first one,
  // so both work on the same store.
  ASSERT_TRUE(keepers->GetPropertyKeeper(first)->GetPropertyValue(5, value));
  EXPECT_EQ(value.GetString(), L"первый");
}

TEST_F(PropertyKeepersTest, ThreeDDesignationObjectsKeepTheirValuesInProductData) {
  auto document = host().CreateDocument(vtapi::vtDocumentPart);
  vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
  vtapi::IPropertyKeepersPtr keepers = properties;
  auto object = host().NewUserObject3D(vtapi::vt3d_UserDesignationObject3D, L"libBondara.vlb", L"Bondara", 2);
  vtapi::IWeldingParamPtr weldingParam = object;
  ASSERT_TRUE(weldingParam);
  // A 3D designation has its values under the key in its weld parameters, so the keeper is asked
  // for by key and not by object.
  auto keeper = keepers->GetProductDataKeeper(weldingParam->GetProductDataKey());
  ASSERT_TRUE(keeper);
  EXPECT_TRUE(keeper->SetPropertyValue(properties->GetProperty(5), Text(L"Шов")));
  EXPECT_EQ(host().ObjectProperties(document, object),
            (std::vector<std::pair<vtapi::NumericId, std::string>>{{5, "\"Шов\""}}));
  // An empty key belongs to no designation, so there is no keeper for it.
  EXPECT_FALSE(keepers->GetProductDataKeeper(L""));
  // One flag at a time is true, so a host that swapped the two or merged the calls would fail the
  // comparison below.
  keepers->UpdateDocument(true, false);
  keepers->UpdateDocument(false, true);
  EXPECT_EQ(host().DocumentUpdateCalls(document), (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
}

TEST_F(PropertyKeepersTest, TheScenarioPrintsThePropertiesOfTheSelection) {
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  EXPECT_TRUE(scenario.RunText("document drawing\nproperties\n"));
  EXPECT_NE(out.str().find("  nothing selected\n"), std::string::npos);

  // The scenario made this drawing on the same host, so the test can reach it as the active
  // document.
  auto document = host().ActiveDocument();
  vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
  auto macro = vtapi::IVeltraDocument2DPtr(document)->AddMacroObject();
  vtapi::IPropertyKeepersPtr(properties)->GetPropertyKeeper(macro)->SetPropertyValue(properties->GetProperty(5),
                                                                                       Text(L"Шов №1"));
  vtapi::IVeltraDocument2DPtr(document)->GetSelectionManager()->Select(macro);
  // Empties the collected text, so that the next search cannot be met by output of an earlier
  // command.
  out.str("");
  EXPECT_TRUE(scenario.RunText("properties\n"));
  // The name printed beside the id comes from the document's own description of property 5.
  EXPECT_NE(out.str().find("  object 1\n    5 Наименование = \"Шов №1\"\n"), std::string::npos) << out.str();

  // In a model: the product data of the selected 3D designation object.
  EXPECT_TRUE(scenario.RunText("document part\n"));
  // The part has a property manager of its own; the descriptions taken from the drawing above are
  // not this document's.
  auto model = host().ActiveDocument();
  vtapi::IPropertyMngPtr modelProperties = vtapi::IDocumentServicesPtr(model)->GetPropertyMng();
  auto object = host().NewUserObject3D(vtapi::vt3d_UserDesignationObject3D, L"libBondara.vlb", L"Bondara", 2);
  vtapi::IPropertyKeepersPtr(modelProperties)
      ->GetProductDataKeeper(vtapi::IWeldingParamPtr(object)->GetProductDataKey())
      ->SetPropertyValue(modelProperties->GetProperty(4), Text(L"a5"));
  vtapi::ISelectionManagerPtr(model)->Select(object);
  out.str("");
  EXPECT_TRUE(scenario.RunText("properties\n"));
  EXPECT_NE(out.str().find("  object 1\n    4 Обозначение = \"a5\"\n"), std::string::npos) << out.str();
}

TEST_F(PropertyKeepersTest, TheDocumentFileKeepsDescriptionsAndValues) {
  auto document = host().CreateDocument(vtapi::vtDocumentDrawing, L"Свойства");
  // A "-" in the unit column stands for no unit: Count is saved with unit="" and Length with
  // unit="м". The large id comes first in the library to tell the order of adding from the order
  // of ids.
  Describe(document, "354310427305\tint\t-\tCount\n2\tstring\t-\tText\n3\tdouble\tм\tLength\n");
  vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
  vtapi::IPropertyKeepersPtr keepers = properties;
  // A property added by id and name alone has no type. It is saved as type="none" and accepts a
  // real number below.
  properties->AddProperty(77, L"Без типа");
  vtapi::IDrawingContainerPtr view =
      vtapi::IVeltraDocument2DPtr(document)->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  vtapi::IMacroObjectPtr first = view->GetMacroObjects()->Add(0);
  // A macro inside a macro: its value must find its way back to an object below the top level of
  // the view.
  vtapi::IMacroObjectPtr inner = vtapi::IDrawingContainerPtr(first)->GetMacroObjects()->Add(0);
  vtapi::IMacroObjectPtr gone = view->GetMacroObjects()->Add(0);
  vtapi::ILineSegmentPtr line = view->GetLineSegments()->Add(0);
  // The values set below are hard to carry through text. 0.1 + 0.2 needs 17 significant digits to
  // come back unchanged, the long string has quotes and a line break, one string is empty, and
  // -1e-300 would turn into zero with a fixed number of decimals.
  auto set = [&](const auto& object, vtapi::NumericId id, const vtapi::PropertyValue& value) {
    EXPECT_TRUE(keepers->GetPropertyKeeper(object)->SetPropertyValue(properties->GetProperty(id), value)) << id;
  };
  set(first, 354310427305, Int(-4));
  set(first, 3, Real(0.1 + 0.2));
  set(first, 5, Text(L"Шов \"1\"\nвторой"));
  set(inner, 2, Text(L""));
  set(gone, 3, Real(1));
  set(line, 77, Real(-1e-300));
  // Deleted after its value was set, so the save has to leave out the value together with the
  // object.
  vtapi::IDrawingObjectPtr(gone)->Delete();
  // Being of the right type is not enough: a double that is not a number is refused, and the
  // property keeps no such value that a file would have to hold.
  EXPECT_FALSE(keepers->GetPropertyKeeper(line)->SetPropertyValue(properties->GetProperty(3), Real(std::nan(""))));

  const fs::path file = stage_ / "Work" / "properties.vcd";
  ASSERT_TRUE(host().SaveDocument(document, file));
  const std::string written = FileBytes(file);
  // The descriptions stand in the order they were added, with 354310427305 before 2, and nothing
  // comes between them.
  EXPECT_NE(written.find("  property id=354310427305 name=\"Count\" type=\"int\" unit=\"\" readonly=1\n"
                         "  property id=2 name=\"Text\" type=\"string\" unit=\"\" readonly=0\n"
                         "  property id=3 name=\"Length\" type=\"double\" unit=\"м\" readonly=0\n"
                         "  property id=77 name=\"Без типа\" type=\"none\" unit=\"\" readonly=0\n"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find("  realvalue ref=1 id=3 value=0.30000000000000004\n"), std::string::npos) << written;
  // In the file a quote is a backslash and a quote, and a line break a backslash and an n, so each
  // value stays on a line of its own.
  EXPECT_NE(written.find("  textvalue ref=1 id=5 value=\"Шов \\\"1\\\"\\nвторой\"\n"), std::string::npos) << written;
  EXPECT_EQ(written.find("value=1\n"), std::string::npos);  // the deleted object's value
  EXPECT_EQ(written.substr(written.size() - 4), "end\n");

  std::string error;
  auto reopened = host().OpenDocument(file, error);
  ASSERT_TRUE(reopened) << error;
  // The reopened document gives the same text byte for byte, so a record lost, reordered or
  // rounded on the way would show here.
  EXPECT_EQ(host().DocumentText(reopened), written);
  const auto descriptions = host().PropertyDescriptions(reopened);
  ASSERT_EQ(descriptions.size(), 4u);
  EXPECT_TRUE(descriptions[0].readOnly);
  EXPECT_EQ(descriptions[2].name, L"Length");
  vtapi::IPropertyMngPtr reread = vtapi::IDocumentServicesPtr(reopened)->GetPropertyMng();
  EXPECT_EQ(vtapi::IPropertyDescriptionPtr(reread->GetProperty(3))->GetUnit(), L"м");
  EXPECT_EQ(vtapi::IPropertyDescriptionPtr(reread->GetProperty(3))->GetValueType(), vtapi::vtPropertyTypeDouble);

  using Values = std::vector<std::pair<vtapi::NumericId, std::string>>;
  vtapi::IDrawingContainerPtr view2 =
      vtapi::IVeltraDocument2DPtr(reopened)->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  vtapi::IMacroObjectPtr first2 = view2->GetMacroObjects()->GetItem(0);
  vtapi::IMacroObjectPtr inner2 = vtapi::IDrawingContainerPtr(first2)->GetMacroObjects()->GetItem(0);
  vtapi::ILineSegmentPtr line2 = view2->GetLineSegments()->GetItem(0);
  // Values are listed by id, so Count, the first one described, comes last.
  EXPECT_EQ(host().ObjectProperties(reopened, first2),
            (Values{{3, "0.30000000000000004"}, {5, "\"Шов \"1\"\nвторой\""}, {354310427305, "-4"}}));
  EXPECT_EQ(host().ObjectProperties(reopened, inner2), (Values{{2, "\"\""}}));
  EXPECT_EQ(host().ObjectProperties(reopened, line2), (Values{{77, "-1e-300"}}));

  // The restored values are the objects' own: a keeper changes them, and removing goes on.
  vtapi::IPropertyKeepersPtr(reread)->GetPropertyKeeper(inner2)->SetPropertyValue(reread->GetProperty(2), Text(L"б"));
  EXPECT_EQ(host().ObjectProperties(reopened, inner2), (Values{{2, "\"б\""}}));
  EXPECT_TRUE(vtapi::IPropertyKeepersPtr(reread)->RemoveProperty(3));
  EXPECT_EQ(host().ObjectProperties(reopened, first2), (Values{{5, "\"Шов \"1\"\nвторой\""}, {354310427305, "-4"}}));
}

TEST_F(PropertyKeepersTest, AValueNeverMovesToAnotherObjectOfTheSameRef) {
  // Written by hand: two lines share a ref.
  const fs::path file = stage_ / "Work" / "shared.vcd";
  // An ofstream does not create folders, so the directory has to be there before the file is
  // written.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "veltra-document 1\n"
                                           "document kind=\"drawing\" name=\"Общий ref\"\n"
                                           "  view number=0 name=\"\" type=0 scale=1 angle=0 x=0 y=0 current=1\n"
                                           "    line ref=3 layer=0 style=1 x1=0 y1=0 x2=1 y2=0\n"
                                           "    line ref=3 layer=0 style=1 x1=0 y1=1 x2=1 y2=1\n"
                                           "  end\n"
                                           "end\n";
  std::string error;
  auto document = host().OpenDocument(file, error);
  ASSERT_TRUE(document) << error;
  vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
  vtapi::IDrawingContainerPtr view =
      vtapi::IVeltraDocument2DPtr(document)->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  // Both lines accept a value although they share ref 3: in memory the keepers tell the objects
  // themselves apart, while a file has just the ref to go by.
  for (int32_t i = 0; i < 2; ++i)
    vtapi::IPropertyKeepersPtr(properties)
        ->GetPropertyKeeper(view->GetLineSegments()->GetItem(i))
        ->SetPropertyValue(properties->GetProperty(5), Text(i == 0 ? L"первая" : L"вторая"));
  ASSERT_TRUE(host().SaveDocument(document, file));
  auto reopened = host().OpenDocument(file, error);
  ASSERT_TRUE(reopened) << error;
  vtapi::IDrawingContainerPtr view2 =
      vtapi::IVeltraDocument2DPtr(reopened)->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  using Values = std::vector<std::pair<vtapi::NumericId, std::string>>;
  // After reading, ref 3 leads to the first line, which gets its own value back. The second line's
  // value is dropped; it must not replace "первая" or turn up on the wrong line.
  EXPECT_EQ(host().ObjectProperties(reopened, view2->GetLineSegments()->GetItem(0)), (Values{{5, "\"первая\""}}));
  EXPECT_TRUE(host().ObjectProperties(reopened, view2->GetLineSegments()->GetItem(1)).empty());
}

TEST_F(PropertyKeepersTest, DamagedPropertyRecordsOpenNothing) {
  auto document = host().CreateDocument(vtapi::vtDocumentDrawing);
  Describe(document, "1\tint\t-\tCount\n2\tstring\t-\tText\n");
  vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
  auto macro = vtapi::IVeltraDocument2DPtr(document)->AddMacroObject();
  vtapi::IPropertyKeepersPtr(properties)->GetPropertyKeeper(macro)->SetPropertyValue(properties->GetProperty(1), Int(3));
  const std::string good = host().DocumentText(document);
  const size_t value = good.find("  intvalue ref=1 id=1 value=3\n");
  ASSERT_NE(value, std::string::npos) << good;
  // The number is worked out from the text: the newlines before the record, plus one. The
  // description of property 2 stands right above the value, which makes it valueLine - 1.
  const int valueLine = static_cast<int>(std::count(good.begin(), good.begin() + static_cast<long>(value), '\n')) + 1;
  // Count is an int, so the first "string" belongs to property 2. The second row gives property 2
  // the id 1, and the later of the two descriptions is the one refused. The last row inserts a
  // second value below the good one, so its error is one line further down.
  const DamagedCase cases[] = {
      {"type=\"string\"", "type=\"text\"", valueLine - 1, "unknown property type \"text\""},
      {"id=2 name=\"Text\"", "id=1 name=\"Text\"", valueLine - 1, "property 1 is described twice"},
      {"ref=1 id=1", "ref=9 id=1", valueLine, "no drawing object has ref 9"},
      {"ref=1 id=1", "ref=1 id=3", valueLine, "property 3 is not described"},
      {"intvalue ref=1 id=1", "intvalue ref=1 id=2", valueLine, "the value of property 2 is not of its type"},
      {"value=3\n", "value=3\n  intvalue ref=1 id=1 value=4\n", valueLine + 1, "property 1 of ref 1 is given twice"},
  };
  ExpectRefused(cases, good, stage_ / "damaged.vcd", [&](const fs::path& file) {
    std::string error;
    EXPECT_FALSE(host().OpenDocument(file, error));
    return error;
  });
}

// A part whose designations keep product data: a designation, a composite one, an operation
// (no weld parameters) and a designation that is removed.
class ModelPropertiesTest : public PropertyKeepersTest {
 protected:
  void SetUp() override {
    PropertyKeepersTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentPart, L"Деталь");
    Describe(document_, "354310427305\tint\t-\tCount\n2\tstring\t-\tText\n3\tdouble\tм\tLength\n");
    properties_ = vtapi::IDocumentServicesPtr(document_)->GetPropertyMng();
    properties_->AddProperty(77, L"Без типа");
    vtapi::IModel3DPtr model = document_;
    seam_ = model->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
    composite_ = model->NewUserObject(vtapi::vt3d_UserDesignationCompObj, nullptr);
    operation_ = model->NewUserObject(vtapi::vt3d_UserObjectOperation, nullptr);
    auto removed = model->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
    Set(seam_, 354310427305, Int(-4));
    Set(seam_, 3, Real(0.1 + 0.2));
    Set(seam_, 5, Text(L"Шов \"1\"\nвторой"));
    Set(composite_, 2, Text(L""));
    Set(composite_, 77, Real(-1e-300));
    Set(removed, 3, Real(1));
    // Deleted after its value was set. In the saved text the values must go from those of seam_ to
    // those of composite_ and straight on to "end", with nothing of this object between them.
    ASSERT_TRUE(removed->Delete());
    file_ = root_ / "Деталь.model";
  }
  // A model object reaches its weld parameters through GetParameters. One without them, such as
  // the operation, gives an empty key, which is also what its record in the file holds.
  static std::wstring KeyOf(const vtapi::IModelObjectPtr& object) {
    vtapi::IUserObject3DPtr user = object;
    vtapi::IWeldingParamPtr parameters = user ? user->GetParameters() : nullptr;
    return parameters ? parameters->GetProductDataKey() : std::wstring();
  }
  // Works for designations alone: the empty key of operation_ has no keeper, and the assertion
  // would end this helper while its caller goes on.
  void Set(const vtapi::IModelObjectPtr& object, vtapi::NumericId id, const vtapi::PropertyValue& value) {
    auto keeper = vtapi::IPropertyKeepersPtr(properties_)->GetProductDataKeeper(KeyOf(object));
    ASSERT_TRUE(keeper);
    EXPECT_TRUE(keeper->SetPropertyValue(properties_->GetProperty(id), value)) << id;
  }
  // Writes over file_ at each call and returns the bytes read back from disk, so the tests judge
  // the file and not the document in memory.
  std::string Saved() {
    std::wstring error;
    EXPECT_TRUE(host().SaveModel(document_, file_, error)) << vtapi::WideToUtf8(error);
    return FileBytes(file_);
  }

  vtapi::IVeltraDocumentPtr document_;
  vtapi::IPropertyMngPtr properties_;
  vtapi::IModelObjectPtr seam_, composite_, operation_;
  fs::path file_;
};

TEST_F(ModelPropertiesTest, TheModelFileKeepsDescriptionsAndProductData) {
  EXPECT_FALSE(vtapi::IWeldingParamPtr(operation_));
  // The key is made from the object's id, which sets it apart from the other designations of the
  // model.
  EXPECT_EQ(KeyOf(seam_), L"designation-" + std::to_wstring(seam_->GetId()));
  EXPECT_NE(KeyOf(seam_), KeyOf(composite_));
  // Written by one that is outside the model: not the model's.
  auto outside = host().NewUserObject3D(vtapi::vt3d_UserDesignationObject3D, L"libBondara.vlb", L"Bondara", 2);
  // The keeper and the description are this document's, but the key belongs to an object that is
  // not in the model, so its text must not reach the file.
  vtapi::IPropertyKeepersPtr(properties_)
      ->GetProductDataKeeper(vtapi::IWeldingParamPtr(outside)->GetProductDataKey())
      ->SetPropertyValue(properties_->GetProperty(2), Text(L"вне модели"));

  const std::string written = Saved();
  const std::string seam = "\"designation-" + std::to_string(seam_->GetId()) + "\"";
  const std::string composite = "\"designation-" + std::to_string(composite_->GetId()) + "\"";
  // Model files write type=int without quotes and read-only with a hyphen, where drawings have
  // type="int" and readonly. Descriptions keep the order of adding; the values of one product go
  // by id: 3, 5, then 354310427305.
  EXPECT_NE(written.find("property id=354310427305 name=\"Count\" type=int unit=\"\" read-only=1\n"
                         "property id=2 name=\"Text\" type=string unit=\"\" read-only=0\n"
                         "property id=3 name=\"Length\" type=double unit=\"м\" read-only=0\n"
                         "property id=77 name=\"Без типа\" type=none unit=\"\" read-only=0\n"
                         "realvalue product=" + seam + " id=3 value=0.30000000000000004\n"
                         "textvalue product=" + seam + " id=5 value=\"Шов \\\"1\\\"\\nвторой\"\n"
                         "intvalue product=" + seam + " id=354310427305 value=-4\n"
                         "textvalue product=" + composite + " id=2 value=\"\"\n"
                         "realvalue product=" + composite + " id=77 value=-1e-300\n"
                         "end\n"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find("product=" + seam + " seams="), std::string::npos);
  EXPECT_NE(written.find("product=\"\" seams="), std::string::npos);  // the operation
  EXPECT_EQ(written.find("вне модели"), std::string::npos);

  std::wstring error;
  auto reopened = host().OpenModel(file_, error);
  ASSERT_TRUE(reopened) << vtapi::WideToUtf8(error);
  vtapi::IModel3DPtr model = reopened;
  // Objects keep their ids through the file, so the ids of the first document find their
  // counterparts in the reopened one.
  auto seamAgain = model->FindObjectById(seam_->GetId());
  EXPECT_EQ(KeyOf(seamAgain), KeyOf(seam_));
  EXPECT_EQ(host().ObjectProperties(reopened, seamAgain), host().ObjectProperties(document_, seam_));
  EXPECT_EQ(host().ObjectProperties(reopened, model->FindObjectById(composite_->GetId())),
            host().ObjectProperties(document_, composite_));
  vtapi::IPropertyMngPtr reread = vtapi::IDocumentServicesPtr(reopened)->GetPropertyMng();
  // The four are those added in SetUp; the properties that a part has by itself are not counted,
  // though property 5 can be looked up and given a value.
  ASSERT_EQ(reread->GetPropertyCount(), 4);
  EXPECT_TRUE(reread->GetPropertyByIndex(0)->IsReadOnly());
  vtapi::IPropertyDescriptionPtr length = reread->GetProperty(3);
  EXPECT_EQ(length->GetValueType(), vtapi::vtPropertyTypeDouble);
  EXPECT_EQ(length->GetUnit(), L"м");
  // Saved again the file does not change; keepers go on over the restored values.
  const fs::path again = root_ / "again.model";
  // Saved under another name and compared as bytes, which covers the order of records and the
  // digits of the numbers too.
  ASSERT_TRUE(host().SaveModel(reopened, again, error));
  EXPECT_EQ(FileBytes(again), written);
  auto keeper = vtapi::IPropertyKeepersPtr(reread)->GetProductDataKeeper(KeyOf(seamAgain));
  EXPECT_FALSE(keeper->SetPropertyValue(reread->GetProperty(3), Text(L"не число")));
  EXPECT_TRUE(keeper->SetPropertyValue(reread->GetProperty(3), Real(2.5)));
  // The lowest id comes first, so index 0 is property 3, now 2.5 in place of 0.30000000000000004.
  EXPECT_EQ(host().ObjectProperties(reopened, seamAgain)[0], (std::pair<vtapi::NumericId, std::string>{3, "2.5"}));
  // A designation made after the reopening has a key of its own.
  auto added = model->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  // If ids started again from the beginning after reopening, the new designation could get a key
  // already in use and find the product data of an older one under it.
  EXPECT_TRUE(host().ObjectProperties(reopened, added).empty());
  EXPECT_NE(KeyOf(added), KeyOf(seamAgain));
}

TEST_F(ModelPropertiesTest, DamagedPropertyRecordsOpenNothing) {
  const std::string good = Saved();
  const std::string seamKey = "\"designation-" + std::to_string(seam_->GetId()) + "\"";
  const std::string seam = "product=" + seamKey;
  const std::string composite = "product=\"designation-" + std::to_string(composite_->GetId()) + "\"";
  // Gives the line, counted from 1, of the first occurrence; the piece has to be in the good text.
  auto lineOf = [&](const std::string& piece) {
    const auto at = static_cast<long>(good.find(piece));
    return static_cast<int>(std::count(good.begin(), good.begin() + at, '\n')) + 1;
  };
  // A key occurs in the object's own record and again in its value records, so " seams=" or " id="
  // is added to choose between them.
  const int seamLine = lineOf(seam + " seams="), compositeLine = lineOf(composite + " seams=");
  const int countLine = lineOf(seam + " id=354310427305");
  // The space in "property id=3 " matters: without it the piece would match property 354310427305,
  // which is described earlier. Where an id or a key is used twice, the later record is refused.
  // So giving property 2 the id 3 is reported on the line of the real property 3, and giving
  // composite_ the key of seam_ is reported on the line of composite_. The inserted second value
  // is one line below countLine.
  const DamagedCase cases[] = {
      {"type=string", "type=text", lineOf("property id=2"), "unknown property type \"text\""},
      {"id=2 name=\"Text\"", "id=3 name=\"Text\"", lineOf("property id=3 "), "property 3 is described twice"},
      {" unit=\"м\"", "", lineOf("property id=3 "), "no field unit"},
      {composite + " seams=", seam + " seams=", compositeLine, "the product key " + seamKey + " is used twice"},
      {seam + " seams=", "product=\"\" seams=", seamLine, "a designation without a product key"},
      {"product=\"\" seams=", "product=\"чужой\" seams=", lineOf("product=\"\" seams="),
       "a product key of an object that is no designation"},
      {seam + " id=354310427305", "product=\"designation-999\" id=354310427305", countLine,
       "no designation has the product key \"designation-999\""},
      {seam + " id=354310427305", seam + " id=4242", countLine, "property 4242 is not described"},
      {"intvalue " + seam + " id=354310427305", "intvalue " + seam + " id=2", countLine,
       "the value of property 2 is not of its type"},
      {"value=-4\n", "value=-4\nintvalue " + seam + " id=354310427305 value=5\n", countLine + 1,
       "property 354310427305 of " + seamKey + " is given twice"},
      {"value=-4\n", "value=-4.5\n", countLine, "the field value is not a whole number"},
      {"value=0.30000000000000004", "value=nan", lineOf(seam + " id=3 "), "the value of property 3 is not of its type"},
      {"value=\"\"", "value=0", lineOf(composite + " id=2"), "the field value is not a quoted text"},
  };
  // The damaged text goes to a file of its own. The error is converted to UTF-8 because the
  // expected messages are narrow strings.
  ExpectRefused(cases, good, root_ / "damaged.model", [&](const fs::path& file) {
    std::wstring error;
    EXPECT_FALSE(host().OpenModel(file, error));
    return vtapi::WideToUtf8(error);
  });
}

}  // namespace
}  // namespace seamline::test

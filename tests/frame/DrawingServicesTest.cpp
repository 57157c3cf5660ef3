// The drawing services of the commands: primitives, preview, macro creation, seam contours,
// line styles, geometry search and designation windows, against the emulated host.
#include <cmath>

#include "CBaseProcessDrawing.h"
#include "CSeamline.h"
#include "CoreFixture.h"
#include "SLDrawPrimitives.h"
#include "SLHelpers.h"

namespace seamline::test {
namespace {

class DrawingServicesTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    app_ = std::make_unique<CSeamline>();
    // Set before the process is built and cleared only after it is destroyed, so the global is
    // valid for the whole life of the process.
    g_CSeamline = app_.get();
    process_ = std::make_unique<CBaseProcessDrawing>();
  }
  void TearDown() override {
    process_.reset();
    g_CSeamline = nullptr;
    app_.reset();
    CoreTest::TearDown();
  }
  // A new active document of the kind, remembered by the application object and its views
  // given to the process.
  vtapi::IVeltraDocumentPtr Open(vtapi::DocumentTypeEnum type) {
    vtapi::IVeltraDocumentPtr document = host().CreateDocument(type);
    app_->InitParamSeamline();
    // The assignment asks the document for its 2D interface. A part or an assembly has none and
    // gives null, so the process gets views only from 2D documents.
    vtapi::IVeltraDocument2DPtr document2D = document;
    if (document2D) process_->SetViewsDoc(document2D->GetViewsAndLayersManager()->GetViews());
    return document;
  }
  // For 2D documents only: the pointer is used without a check, so a part must not be passed.
  vtapi::IViewPtr CurrentView(const vtapi::IVeltraDocumentPtr& document) {
    vtapi::IVeltraDocument2DPtr document2D = document;
    return document2D->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  }
  // The container can be a view or a macro, since both offer the drawing interface. The last
  // argument is the line style, 1, the main line, which the plate test relies on.
  static vtapi::ILineSegmentPtr AddLine(const vtapi::IAPIObjectPtr& container, double x1, double y1, double x2,
                                        double y2) {
    vtapi::IDrawingContainerPtr drawing = container;
    return LineSegment(drawing->GetLineSegments()->Add(0), x1, y1, x2, y2, 1);
  }
  static vtapi::IDocument2DOperationsPtr Operations(const vtapi::IVeltraDocumentPtr& document) { return document; }

  std::unique_ptr<CSeamline> app_;
  std::unique_ptr<CBaseProcessDrawing> process_;
};

TEST_F(DrawingServicesTest, CreateMacroToViewSetsTheSettingsOfItsKind) {
  struct Case {
    CBaseProcessDrawing::slParamCreateMacro kind;
    bool s[4];
  };
  // The host makes macro objects with every setting off; -1 and unknown kinds keep that.
  const Case cases[] = {
      {CBaseProcessDrawing::slCreateSymbols, {true, true, false, true}},
      {CBaseProcessDrawing::slCreateOther, {true, true, false, true}},
      {CBaseProcessDrawing::slCreateConstr, {true, false, false, true}},
      {CBaseProcessDrawing::slCreateSeam, {false, false, false, false}},
      {CBaseProcessDrawing::slCreateTmpMacro, {false, false, false, false}},
      {static_cast<CBaseProcessDrawing::slParamCreateMacro>(7), {false, false, false, false}},
  };
  vtapi::IVeltraDocumentPtr document = Open(vtapi::vtDocumentDrawing);
  for (const Case& c : cases) {
    vtapi::IMacroObjectPtr macro = process_->CreateMacroToView(c.kind, nullptr);
    ASSERT_TRUE(macro) << c.kind;
    // The host numbers the settings from 1, the array from 0.
    for (int32_t number = 1; number <= 4; ++number) EXPECT_EQ(macro->GetSetting(number), c.s[number - 1]) << c.kind;
    // Started at -1 so that the zeros below prove the placement was really written.
    double x = -1, y = -1;
    macro->GetPlacement(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
  }
  vtapi::IDrawingContainerPtr view = CurrentView(document);
  // One macro for each case: even a kind the function does not know makes a macro, it just sets
  // nothing on it.
  EXPECT_EQ(view->GetMacroObjects()->GetCount(), 6);
  CBaseProcessDrawing withoutViews;
  // The macro goes into the active view of the views given to the process, so without views the
  // result is null.
  EXPECT_FALSE(withoutViews.CreateMacroToView(CBaseProcessDrawing::slCreateSymbols, nullptr));
  EXPECT_TRUE(process_->CreateBaseLeaderToGroupView(nullptr));
}

TEST_F(DrawingServicesTest, PreviewDocumentIsMadeOnceAndEmptiedOnEveryInit) {
  Open(vtapi::vtDocumentDrawing);
  const int32_t documents = host().Api().GetDocuments()->GetCount();
  vtapi::IPropertySlideBoxPtr hidden = host().NewSlideBox(false);
  // A slide box that is not visible makes the call fail before a document is created, so the
  // document count stays as it was.
  EXPECT_FALSE(process_->InitWndViewObozn(hidden));
  EXPECT_FALSE(process_->GetDocLook());
  EXPECT_EQ(host().Api().GetDocuments()->GetCount(), documents);

  vtapi::IPropertySlideBoxPtr slideBox = host().NewSlideBox(true);
  ASSERT_TRUE(process_->InitWndViewObozn(slideBox));
  vtapi::IVeltraDocumentPtr preview = process_->GetDocLook();
  ASSERT_TRUE(preview);
  // The preview is an invisible fragment, counted among the host's documents but not shown as a
  // window.
  EXPECT_FALSE(host().IsVisible(preview));
  EXPECT_EQ(preview->GetDocumentType(), vtapi::vtDocumentFragment);
  EXPECT_TRUE(vtapi::IsSameObject(slideBox->GetDocument(), preview));
  // Leftovers for the second init to remove.
  AddLine(process_->GetViewLook(), 0, 0, 10, 10);
  AddLine(process_->GetViewLook(), 0, 0, 10, -10);

  // The second init keeps the same document and empties its view. The count stays one above the
  // start, so repeated inits do not pile up hidden documents.
  ASSERT_TRUE(process_->InitWndViewObozn(slideBox));
  EXPECT_TRUE(vtapi::IsSameObject(process_->GetDocLook(), preview));
  EXPECT_EQ(host().Api().GetDocuments()->GetCount(), documents + 1);
  vtapi::IDrawingContainerPtr view = process_->GetViewLook();
  EXPECT_TRUE(view->GetObjects().empty());
  // The preview is not closed by itself between inits; this call gives the document back.
  process_->CloseDocLook();
  EXPECT_EQ(host().Api().GetDocuments()->GetCount(), documents);
}

TEST_F(DrawingServicesTest, AssociativeViewsAreTheModelViews) {
  vtapi::IVeltraDocumentPtr document = Open(vtapi::vtDocumentDrawing);
  vtapi::IViewPtr none;
  // A missing view counts as not associative, so callers need not test for it first.
  EXPECT_FALSE(CBaseProcessDrawing::IsAssociativeView(none));
  for (const auto& [type, associative] : {std::pair{vtapi::vt_System, false}, {vtapi::vt_Normal, false},
                                          {vtapi::vt_Arbitrary, true}, {vtapi::vt_Section, true},
                                          {vtapi::vt_Remote2D, false}}) {
    // Numbered one above the type's value, so that each view gets a number of its own.
    vtapi::IViewPtr view = host().AddView(document, {static_cast<int32_t>(type) + 1, L"", type});
    EXPECT_EQ(CBaseProcessDrawing::IsAssociativeView(view), associative) << type;
  }
}

TEST_F(DrawingServicesTest, TrigonometryInDegreesUsesPiToEightDecimals) {
  // Pi cut to 3.14159265 is about 3.6e-9 too small, which makes 60 degrees 1.2e-9 radians short
  // and its cosine 1.04e-9 too large. The tolerance of 1e-12 is fine enough to tell this from
  // exact pi, so a more precise constant would fail here.
  EXPECT_NEAR(CosD(60.0), 0.500000001036, 1e-12);
  EXPECT_NEAR(SinD(30.0), 0.499999999482, 1e-12);
  // Exact despite the short pi: near 90 degrees the sine is flat, and the error is far below what
  // a double can hold.
  EXPECT_EQ(SinD(90.0), 1.0);
  Open(vtapi::vtDocumentDrawing);
  EXPECT_DOUBLE_EQ(DistancePntPnt(0, 0, 3, 4), 5);
  // Angles are in degrees from 0 up to 360, so straight down is 270 and not -90.
  EXPECT_DOUBLE_EQ(Angle(0, 0, 0, -1), 270);
}

TEST_F(DrawingServicesTest, AnnotationTextsFollowWidthAndFont) {
  vtapi::IVeltraDocumentPtr document = Open(vtapi::vtDocumentDrawing);
  vtapi::IMacroObjectPtr macro = process_->CreateMacroToView(CBaseProcessDrawing::slCreateTmpMacro, nullptr);
  vtapi::IAnnotativeContainerPtr container = macro;
  std::wstring empty;
  // An empty text makes no object at all, which also keeps it out of the object counts below.
  EXPECT_FALSE(AnnDrawingText(container, empty, 0, 0, vtapi::vtAlLeft, 10, 5, 1));
  EXPECT_EQ(container->GetAnnotativeObjectCount(), 0);

  struct Case {
    double width;
    bool limit;
  };
  std::wstring text = L"Шов\nвторая";
  // Only a width of exactly 0 means no limit; a tiny or a negative width still switches the limit
  // on.
  for (const Case& c : {Case{0, false}, Case{0.00001, true}, Case{-20, true}}) {
    vtapi::IDrawingTextPtr made = AnnDrawingText(container, text, 1, 2, vtapi::vtAlCentre, c.width, 5, 0.8);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetWidthLimit(), c.limit) << c.width;
    EXPECT_EQ(vtapi::IDrawingObjectPtr(made)->GetStyle(), 6);
    EXPECT_EQ(vtapi::IDrawingObjectPtr(made)->GetDrawingObjectType(), vtapi::vtDrAnnDrawingText);
  }
  vtapi::ITextPtr lines = container->GetAnnotativeObject(0);
  // The line break splits the text into two lines. The checks look at the second one, because
  // alignment and font have to be set on each line.
  ASSERT_EQ(lines->GetLineCount(), 2);
  EXPECT_EQ(lines->GetLine(1)->GetAlign(), vtapi::vtAlCentre);
  EXPECT_EQ(lines->GetLine(1)->GetItem(0)->GetFont()->GetHeight(), 5);
  EXPECT_EQ(lines->GetLine(1)->GetItem(0)->GetFont()->GetWidthFactor(), 0.8);

  // A height of 0 leaves the font alone altogether, so the width factor 0.5 is not applied either.
  // The alignment is still set.
  vtapi::ITextPtr untouched = AnnDrawingText(container, text, 0, 0, vtapi::vtAlRight, 0, 0, 0.5);
  EXPECT_EQ(untouched->GetLine(0)->GetItem(0)->GetFont()->GetWidthFactor(), 1);
  EXPECT_EQ(untouched->GetLine(0)->GetAlign(), vtapi::vtAlRight);

  // Centre (0, 0) and radius 5, from (5, 0) to (0, 5).
  vtapi::IArcPtr arc = AnnArcByPoint(container, 0, 0, 5, 5, 0, 0, 5, true);
  ASSERT_TRUE(arc);
  EXPECT_EQ(vtapi::IDrawingObjectPtr(arc)->GetStyle(), 2);
  EXPECT_EQ(vtapi::IAnnotativeObjectPtr(arc)->GetFollowScale(), 0);
  EXPECT_TRUE(AnnLineSegment(container, 0, 0, 1, 1));
  // Three texts from the loop, the one with the untouched font, the arc and the segment; the empty
  // text added nothing.
  EXPECT_EQ(container->GetAnnotativeObjectCount(), 6);
}

TEST_F(DrawingServicesTest, MacroCommandAndFirstInnerObject) {
  Open(vtapi::vtDocumentDrawing);
  struct Case {
    const wchar_t* library;
    const wchar_t* service;
    int32_t command;
    int32_t expected;
  };
  // The command number counts only if both the library and the service name match, and the service
  // name is compared with its case: the lower-case spelling gives 0.
  for (const Case& c : {Case{L"libSeamline.vlb", L"ReraviVarovAdud", 200, 200},
                        Case{L"libOther.vlb", L"ReraviVarovAdud", 200, 0},
                        Case{L"libSeamline.vlb", L"reravivarovadud", 200, 0}}) {
    vtapi::IMacroObjectPtr macro = process_->CreateMacroToView(CBaseProcessDrawing::slCreateSymbols, nullptr);
    vtapi::IUserParametersPtr(macro)->SetLibraryAttributes(c.library, c.service, c.command);
    EXPECT_EQ(CSeamline::GetCommandMacroObj(macro), c.expected) << c.service;
  }
  vtapi::IMacroObjectPtr none;
  // A null macro gives 0 as well, the same answer as for a macro of another library.
  EXPECT_EQ(CSeamline::GetCommandMacroObj(none), 0);

  vtapi::IMacroObjectPtr macro = process_->CreateMacroToView(CBaseProcessDrawing::slCreateSymbols, nullptr);
  // In an empty macro the search gives null for either type and does not fall back to the macro
  // itself.
  EXPECT_FALSE(CSeamline::GetFirstObjFromMacro(macro, vtapi::vtDrMacro));
  EXPECT_FALSE(CSeamline::GetFirstObjFromMacro(macro, vtapi::vtDrLineSeg));
  // One object of each sort, held in three different containers of the macro: symbols, nested
  // macros and annotative objects. The search has to look in the one that fits the type asked for.
  vtapi::IBaseLeaderPtr leader = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
  vtapi::IMacroObjectPtr inner = vtapi::IDrawingContainerPtr(macro)->GetMacroObjects()->Add(0);
  vtapi::IAnnotativeContainerPtr annotations = macro;
  vtapi::ILineSegmentPtr segment = AnnLineSegment(annotations, 0, 0, 5, 0);
  EXPECT_TRUE(vtapi::IsSameObject(CSeamline::GetFirstObjFromMacro(macro, vtapi::vtDrLeader), leader));
  EXPECT_TRUE(vtapi::IsSameObject(CSeamline::GetFirstObjFromMacro(macro, vtapi::vtDrMacro), inner));
  EXPECT_TRUE(vtapi::IsSameObject(CSeamline::GetFirstObjFromMacro(macro, vtapi::vtDrAnnLineSeg), segment));
}

TEST_F(DrawingServicesTest, ShowOboznWindow2DZoomsWithMarginsOrOnlyCentres) {
  vtapi::IVeltraDocumentPtr document = Open(vtapi::vtDocumentDrawing);
  vtapi::IMacroObjectPtr macro = process_->CreateMacroToView(CBaseProcessDrawing::slCreateSymbols, nullptr);
  AddLine(macro, 10, 10, 50, 30);  // a designation 40 wide and 20 high
  vtapi::IVeltraAPIObjectPtr designation = macro;
  double x = 0, y = 0, scale = 0;
  std::wstring projection;
  // A known centre and scale, to be saved now and expected again at the end of the test.
  host().Api().GetActiveDocument()->GetDocumentFrame()->SetZoom(7, 8, 1.5, true);
  app_->InitZoomXYScale(x, y, scale, projection, nullptr);
  EXPECT_EQ(scale, 1.5);

  // A margin of 0.25 adds a quarter of the size on each side: 40 + 2 * 10 = 60 wide and 20 + 2 * 5
  // = 30 high. The centre stays that of the line, (30, 20).
  app_->ShowOboznWindow2D(designation, 0.25, scale);
  veltra::ZoomState zoom = host().Zoom(document);
  ASSERT_TRUE(zoom.zoomedToRect);
  EXPECT_DOUBLE_EQ(std::fabs(zoom.rect[2] - zoom.rect[0]), 60);
  EXPECT_DOUBLE_EQ(std::fabs(zoom.rect[3] - zoom.rect[1]), 30);
  EXPECT_DOUBLE_EQ(zoom.x, 30);
  EXPECT_DOUBLE_EQ(zoom.y, 20);

  // A negative margin means no zoom to a rectangle: the view is only centred on the designation
  // and keeps the scale passed in.
  app_->ShowOboznWindow2D(designation, -1, scale);
  zoom = host().Zoom(document);
  EXPECT_FALSE(zoom.zoomedToRect);
  EXPECT_EQ(zoom.scale, 1.5);
  EXPECT_DOUBLE_EQ(zoom.x, 30);
  EXPECT_DOUBLE_EQ(zoom.y, 20);

  app_->SelectOboznWindow(designation);
  vtapi::IVeltraDocument2DPtr document2D = document;
  EXPECT_EQ(document2D->GetSelectionManager()->GetCount(), 1);
  // Undoes both steps: the designation leaves the selection and the window returns to the saved
  // centre, so the values from InitZoomXYScale must be kept until here.
  app_->ClearSelectOboznAndShowOldWindow(designation, scale, x, y, projection, nullptr);
  EXPECT_EQ(document2D->GetSelectionManager()->GetCount(), 0);
  zoom = host().Zoom(document);
  EXPECT_EQ(zoom.x, 7);
  EXPECT_EQ(zoom.y, 8);
}

// Helpers for documents with projections in place of 2D views: a designation that can be
// recognised by its matrix, and lookups in the projection list.
class Windows3DTest : public DrawingServicesTest {
 protected:
  vtapi::IVeltraAPIObjectPtr Designation(double tag) {
    vtapi::IVeltraAPIObjectPtr object =
        host().NewUserObject3D(vtapi::vt3d_UserDesignationObject3D, L"libSeamline.vlb", L"ReraviVarovAdud", 200);
    // The tag is the first element of the orientation matrix. When it appears in the current
    // projection, it shows which designation the projection was made for.
    host().SetOrientationMatrix(object, {tag, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    return object;
  }
  // Counts instead of just finding, so that a second projection of the same name, left behind by
  // mistake, is noticed.
  int Count(const vtapi::IViewProjectionManagerPtr& manager, const std::wstring& name) {
    int count = 0;
    for (int32_t i = 0; i < manager->GetCount(); ++i) count += manager->GetItem(i)->GetName() == name;
    return count;
  }
  vtapi::IViewProjectionPtr Current(const vtapi::IViewProjectionManagerPtr& manager) {
    for (int32_t i = 0; i < manager->GetCount(); ++i)
      if (manager->GetItem(i)->IsCurrent()) return manager->GetItem(i);
    return nullptr;
  }
};

TEST_F(Windows3DTest, TemporaryProjectionShowsOneDesignationAtATime) {
  vtapi::IViewProjectionManagerPtr manager = Open(vtapi::vtDocumentPart);
  ASSERT_TRUE(manager);
  double x = 0, y = 0, scale = 0;
  std::wstring saved;
  std::vector<double> matrix;
  // With a matrix pointer the call also saves the orientation of the current projection, 16
  // numbers, along with its name.
  app_->InitZoomXYScale(x, y, scale, saved, &matrix);
  EXPECT_EQ(saved, L"#Изометрия");
  EXPECT_EQ(matrix.size(), 16u);

  vtapi::IVeltraAPIObjectPtr first = Designation(2), second = Designation(3);
  // The factor 2 gives a scale of 0.5; with a factor of 0, as in the next call, the scale passed
  // last is taken unchanged.
  app_->ShowOboznWindow3D(first, 2, scale);
  ASSERT_TRUE(Current(manager));
  EXPECT_EQ(Current(manager)->GetName(), L"SEAMLINE_VIEW_PROJECT");
  EXPECT_EQ(Current(manager)->GetScale(), 0.5);
  app_->ShowOboznWindow3D(second, 0, 4);
  // Showing a second designation must not add a second temporary projection, since the restoring
  // call looks for it by this one name.
  EXPECT_EQ(Count(manager, L"SEAMLINE_VIEW_PROJECT"), 1);
  EXPECT_EQ(Current(manager)->GetScale(), 4);
  std::vector<double> shown;
  ASSERT_TRUE(Current(manager)->GetMatrix(shown));
  EXPECT_EQ(shown.front(), 3);

  // Goes back to the projection by its saved name and removes the temporary one.
  app_->ClearSelectOboznAndShowOldWindow(second, scale, x, y, saved, &matrix);
  EXPECT_EQ(Count(manager, L"SEAMLINE_VIEW_PROJECT"), 0);
  EXPECT_EQ(Current(manager)->GetName(), L"#Изометрия");

  // Given the saved projection, the temporary one goes even with no saved scale.
  app_->ShowOboznWindow3D(first, 2, scale);
  app_->ClearSelectOboznAndShowOldWindow(first, 0, x, y, saved, &matrix);
  EXPECT_EQ(Count(manager, L"SEAMLINE_VIEW_PROJECT"), 0);
}

TEST_F(Windows3DTest, UnnamedProjectionOfTheUserGetsItsViewAndEmptyNameBack) {
  vtapi::IViewProjectionManagerPtr manager = Open(vtapi::vtDocumentPart);
  // A projection the user never named. An empty name cannot be used to find it again, so saving
  // has to give it one.
  vtapi::IViewProjectionPtr user = manager->Add();
  user->SetScale(0.75);
  user->SetMatrix({9, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
  user->SetCurrent();
  double x = 0, y = 0, scale = 0;
  std::wstring saved;
  std::vector<double> matrix;
  app_->InitZoomXYScale(x, y, scale, saved, &matrix);
  EXPECT_EQ(saved, L"SEAMLINE_INITVIEW_PROJECT");
  // The name is written to the user's own projection, which is why the restoring call has to take
  // it away again.
  EXPECT_EQ(user->GetName(), L"SEAMLINE_INITVIEW_PROJECT");

  vtapi::IVeltraAPIObjectPtr designation = Designation(2);
  app_->ShowOboznWindow3D(designation, 2, scale);
  // Changed between saving and restoring, so 0.75 can only come back from the saved value.
  user->SetScale(5);
  app_->ClearSelectOboznAndShowOldWindow(designation, scale, x, y, saved, &matrix);
  EXPECT_TRUE(user->IsCurrent());
  EXPECT_EQ(user->GetScale(), 0.75);
  EXPECT_EQ(user->GetName(), L"");
}

TEST_F(DrawingServicesTest, WeldedLengthOfAnIntermittentSeam) {
  struct Case {
    double object, element, pitch, length;
  };
  // 100 holds two pitches of 50 with 20 welded in each, 40 in all. With 110 the remaining 10 is
  // shorter than an element and is welded completely, giving 50. Without a pitch there is one
  // element, without an element the seam is continuous, and a length of 0 or less gives 0.
  for (const Case& c : {Case{100, 20, 50, 40}, Case{110, 20, 50, 50}, Case{100, 20, 0, 20}, Case{100, 0, 0, 100},
                        Case{0, 20, 50, 0}, Case{-5, 20, 50, 0}})
    EXPECT_EQ(CBaseProcessDrawing::CalculateLengthWeldSeam(c.object, c.element, c.pitch), c.length)
        << c.object << " " << c.element << " " << c.pitch;
}

TEST_F(DrawingServicesTest, ShelfDirectionFromTheCursor) {
  struct Case {
    double x, y;
    vtapi::vtShelfDirectionEnum direction;
  };
  using enum vtapi::vtShelfDirectionEnum;
  // The larger offset decides between horizontal and vertical, and a tie goes to vertical: (5, 5)
  // is up and (5, -5) is down. With no offset at all the answer is down, because only a y above 0
  // means up.
  for (const Case& c : {Case{10, 5, vtLSRight}, Case{5, 10, vtLSUp}, Case{-10, -5, vtLSLeft}, Case{0, -1, vtLSDown},
                        Case{5, 5, vtLSUp}, Case{0, 0, vtLSDown}, Case{-5, 5, vtLSUp}, Case{5, -5, vtLSDown}})
    EXPECT_EQ(CBaseProcessDrawing::GetNapravleniePolka(c.x, c.y, 0, 0), c.direction) << c.x << " " << c.y;
}

TEST_F(DrawingServicesTest, SeamLineStylesComeFromTheStyleLibrary) {
  vtapi::IVeltraDocumentPtr document = Open(vtapi::vtDocumentDrawing);
  // A list that is filled, but not with the library's styles. 1 and 4 are classified all the same,
  // while 200 gets 0 although the list contains it.
  std::vector<int> ten(10, 200);
  EXPECT_EQ(process_->GetStyleLineFrontOrReverseSeam(4, ten), -1);
  EXPECT_EQ(process_->GetStyleLineFrontOrReverseSeam(1, ten), 1);
  EXPECT_EQ(process_->GetStyleLineFrontOrReverseSeam(200, ten), 0);
  EXPECT_EQ(process_->GetStyleLineFrontOrReverseSeam(2, ten), 0);

  std::vector<int> styles;
  // An empty list is filled by the call itself, and the calls after it use the same list.
  EXPECT_EQ(process_->GetStyleLineFrontOrReverseSeam(210, styles), 1);
  // The order is not numeric and matters: a style's place in the list decides its side. 203, the
  // seventh, still counts as 1, while 209, the last, counts as -1.
  EXPECT_EQ(styles, (std::vector<int>{200, 201, 202, 206, 207, 210, 203, 204, 205, 208, 209}));
  EXPECT_EQ(process_->GetStyleLineFrontOrReverseSeam(203, styles), 1);
  EXPECT_EQ(process_->GetStyleLineFrontOrReverseSeam(209, styles), -1);
  EXPECT_EQ(process_->GetStyleLineFrontOrReverseSeam(30, styles), 0);
  vtapi::IStylesPtr documentStyles = Operations(document)->GetStylesManager()->GetCurveStyles();
  // Filling the list also copied all eleven styles into the document, where lines can then use
  // them.
  EXPECT_EQ(documentStyles->GetCount(), 11);
  EXPECT_EQ(documentStyles->Find(204)->GetDashes(), (std::vector<double>{2, 1}));

  // Without the style library nothing is classified.
  std::filesystem::remove_all(stage_ / "Styles");
  // A new empty list, because one filled earlier would hide that the library is gone.
  std::vector<int> missing;
  EXPECT_EQ(process_->GetStyleLineFrontOrReverseSeam(300, missing), 0);
  EXPECT_TRUE(missing.empty());
}

TEST_F(DrawingServicesTest, GeometryUnderTheLeaderStart) {
  vtapi::IVeltraDocumentPtr document = Open(vtapi::vtDocumentDrawing);
  vtapi::IViewPtr view = CurrentView(document);
  // The leader being edited. It is passed to each search so that it is not found as the geometry
  // it points at.
  vtapi::IBaseLeaderPtr ownLeader = process_->CreateBaseLeaderToGroupView(nullptr);
  ownLeader->GetBranchs()->SetX0(0);
  ownLeader->GetBranchs()->SetY0(0);
  ownLeader->GetBranchs()->AddBranch(-20, -20);
  int error = -1;
  EXPECT_FALSE(process_->FindGeomObjectToPoint(-20, -20, ownLeader, &error, false));
  // Nothing usable gives 32, and 4 is added because the editor's own leader lies at this point.
  // Far from everything, the next call gives 32 alone.
  EXPECT_EQ(error, 32 | 4);
  EXPECT_FALSE(process_->FindGeomObjectToPoint(500, 500, ownLeader, &error, false));
  EXPECT_EQ(error, 32);

  // Two lines that cross at (150, 50). With two candidates at one point the search does not
  // choose: it returns null and sets 1.
  AddLine(view, 100, 0, 200, 100);
  AddLine(view, 100, 100, 200, 0);
  EXPECT_FALSE(process_->FindGeomObjectToPoint(150, 50, ownLeader, &error, false));
  EXPECT_EQ(error, 1);

  vtapi::IMacroObjectPtr macro = process_->CreateMacroToView(CBaseProcessDrawing::slCreateSymbols, nullptr);
  AddLine(macro, 0, 300, 50, 300);
  // The point is 0.05 above the line and still hits it. The result is the whole macro, not the
  // line inside, and 8 marks that.
  vtapi::IDrawingObjectPtr found = process_->FindGeomObjectToPoint(25, 300.05, ownLeader, &error, false);
  EXPECT_TRUE(vtapi::IsSameObject(found, macro));
  EXPECT_EQ(error, 8);
  vtapi::IDrawingObjectPtr macroObject = macro;
  // The step after such a result: it looks inside the macro for the curve at the point.
  EXPECT_EQ(vtapi::IDrawingObjectPtr(process_->FindCurveToMacro(macroObject, 25, 300))->GetDrawingObjectType(),
            vtapi::vtDrLineSeg);

  // A line of another view: found through the sheet, with bit 2 unless that view becomes current.
  vtapi::IViewPtr other = host().AddView(document, {5, L"", vtapi::vt_Normal, 2, 0, 1000, 0, false});
  // Drawn at x = 0 of its own view, which is placed at x = 1000 on the sheet, hence the search at
  // 1000.
  AddLine(other, 0, 0, 0, 10);
  found = process_->FindGeomObjectToPoint(1000, 10, ownLeader, &error, false);
  ASSERT_TRUE(found);
  EXPECT_EQ(error, 2);
  // The last argument lets the search make the view of the found object current. The active view
  // changes for good, and bit 2 has no reason left.
  found = process_->FindGeomObjectToPoint(1000, 10, ownLeader, &error, true);
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(other->IsCurrent());
}

TEST_F(DrawingServicesTest, HighlightingAndItsRemoval) {
  vtapi::IVeltraDocumentPtr document = Open(vtapi::vtDocumentDrawing);
  vtapi::IVeltraAPIObjectPtr line = AddLine(CurrentView(document), 0, 0, 1, 1);
  vtapi::IVeltraAPIObjectPtr other = AddLine(CurrentView(document), 0, 0, 2, 1);
  process_->LightObj(line, true);
  process_->LightObj(other, true);
  EXPECT_EQ(host().HighlightedCount(document), 2);
  process_->LightObj(line, false);
  EXPECT_EQ(host().HighlightedCount(document), 1);
  // Null with false removes the highlighting of everything, not of one object.
  process_->LightObj(nullptr, false);
  EXPECT_EQ(host().HighlightedCount(document), 0);
}

// Builds seam fragments from squares, whose areas are easy to check by hand.
class ContourTest : public DrawingServicesTest {
 protected:
  // A closed square (or, open, without its last side) in a new named group of the fragment.
  void Square(const vtapi::IVeltraDocumentPtr& fragment, const std::wstring& name, double x, double size,
              bool closed = true) {
    vtapi::IViewPtr view = CurrentView(fragment);
    // Each side starts where the one before ends, so the group forms one continuous contour.
    std::vector<vtapi::IDrawingObjectPtr> sides = {AddLine(view, x, 0, x + size, 0),
                                                   AddLine(view, x + size, 0, x + size, size),
                                                   AddLine(view, x + size, size, x, size)};
    if (closed) sides.push_back(AddLine(view, x, size, x, 0));
    Operations(fragment)->GetDrawingGroups()->Add(name, false)->AddObjects(sides);
  }
};

TEST_F(ContourTest, AreaOfTheTwoNamedContours) {
  vtapi::IVeltraDocumentPtr fragment = Open(vtapi::vtDocumentFragment);
  vtapi::IVeltraDocument2DPtr document = fragment;
  Operations(fragment)->GetDrawingGroups()->Add(L"", false);  // unnamed groups do not count
  Square(fragment, L"Контур 1", 0, 10);
  Square(fragment, L"Контур 2", 20, 5);
  vtapi::IDrawingGroupPtr none;
  double area = -1;
  // Without groups for the plates only the area is worked out: 10 * 10 + 5 * 5 = 125, the sum of
  // both contours.
  process_->CreateConturWeldSeam(document, none, none, &area);
  EXPECT_NEAR(area, 125, 1e-9);
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(ContourTest, RefusedAreaIsWarnedAndLeftAlone) {
  vtapi::IVeltraDocumentPtr fragment = Open(vtapi::vtDocumentFragment);
  vtapi::IVeltraDocument2DPtr document = fragment;
  Square(fragment, L"Контур", 0, 10, false);
  vtapi::IDrawingGroupPtr none;
  double area = -1;
  process_->CreateConturWeldSeam(document, none, none, &area);
  // An open contour has no area. The result keeps its old value instead of becoming 0, so the
  // caller must give it a start value.
  EXPECT_EQ(area, -1);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30893)});
}

TEST_F(ContourTest, PlateLinesRunThinInsideTheContour) {
  vtapi::IVeltraDocumentPtr fragment = Open(vtapi::vtDocumentFragment);
  vtapi::IVeltraDocument2DPtr document = fragment;
  Square(fragment, L"Контур 1", 0, 10);
  // Runs from -5 to 15 through a square that spans 0 to 10, so it sticks out by 5 on both sides.
  std::vector<vtapi::IDrawingObjectPtr> plates = {AddLine(CurrentView(fragment), -5, 5, 15, 5)};
  vtapi::IDrawingGroupPtr grLine = process_->CreateDrawingGroupOrPhantom(true, document);
  // Puts thin copies, style 2, into the group and leaves the original plates in their main line.
  process_->SetObjectStyleCSThin(document, plates, grLine);
  ASSERT_EQ(grLine->GetCount(), 1);
  EXPECT_EQ(grLine->GetItem(0)->GetStyle(), 2);
  EXPECT_EQ(plates[0]->GetStyle(), 1);
  vtapi::IDrawingGroupPtr grClear = process_->CreateDrawingGroupOrPhantom(true, document);
  // The originals go into the second group: of these the part outside the contour is kept, of the
  // thin copies the part inside.
  grClear->AddObjects(plates);
  process_->CreateConturWeldSeam(document, grLine, grClear, nullptr);
  // Both groups end up empty, because the cut pieces replace the lines they held.
  EXPECT_EQ(grLine->GetCount(), 0);
  EXPECT_EQ(grClear->GetCount(), 0);
  // The plate's line outside the square in main lines, its thin copy inside.
  std::vector<std::string> lines;
  vtapi::ILineSegmentsPtr segments = vtapi::IDrawingContainerPtr(CurrentView(fragment))->GetLineSegments();
  // The first four segments are the sides of the square; everything after them comes from the
  // plate.
  for (int32_t i = 4; i < segments->GetCount(); ++i) {
    vtapi::ILineSegmentPtr s = segments->GetItem(i);
    lines.push_back(fmt::format("{} {}-{}", vtapi::IDrawingObjectPtr(s)->GetStyle(), std::lround(s->GetX1()),
                                std::lround(s->GetX2())));
  }
  // The order in which the pieces are created does not matter here, so it is taken out of the
  // comparison.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"1 -5-0", "1 10-15", "2 0-10"}));
  // Deletes the group and also sets the caller's pointer to null, so it cannot be used by accident
  // afterwards.
  process_->ClearDeleteGroup(grLine, true);
  EXPECT_FALSE(grLine);
}

TEST_F(DrawingServicesTest, BranchTextMovesOntoAnEmptyShelfLine) {
  Open(vtapi::vtDocumentDrawing);
  // Both bits are switched on here; clearing bit 20 alone at the end is enough to turn the move
  // off.
  app_->GetParLib().lParCom2 |= 1 << 20 | 1 << 28;
  vtapi::ILeaderPtr leader = process_->CreateBaseLeaderToGroupView(nullptr);
  vtapi::ITextPtr underBranch = leader->GetText(vtapi::vtLeaderTextUnderBranch);
  underBranch->SetStr(L"№3");
  // Occupies the line under the shelf, so the only free place for the branch text is the line on
  // it.
  leader->GetText(vtapi::vtLeaderTextUnderShelf)->SetStr(L"ГОСТ 5264-80");
  EXPECT_TRUE(process_->TextUnderBranchToTextShelf(leader, underBranch));
  EXPECT_EQ(leader->GetText(vtapi::vtLeaderTextOnShelf)->GetStr(), L"№3");
  EXPECT_TRUE(leader->GetText(vtapi::vtLeaderTextOnShelf)->GetLine(0)->GetOption());
  EXPECT_EQ(underBranch->GetStr(), L"");
  underBranch->SetStr(L"№4");
  // Still true although nothing can move: the result says that the option is on, not that a text
  // was moved.
  EXPECT_TRUE(process_->TextUnderBranchToTextShelf(leader, underBranch));
  EXPECT_EQ(underBranch->GetStr(), L"№4");  // both shelf lines hold text
  app_->GetParLib().lParCom2 &= ~(1 << 20);
  EXPECT_FALSE(process_->TextUnderBranchToTextShelf(leader, underBranch));
}

TEST_F(DrawingServicesTest, PreviewMarginsFollowTheBranchExtent) {
  vtapi::IVeltraDocumentPtr document = Open(vtapi::vtDocumentDrawing);
  vtapi::IBaseLeaderPtr leader = process_->CreateBaseLeaderToGroupView(nullptr);
  vtapi::IBranchsPtr branchs = leader->GetBranchs();
  branchs->AddBranch(-10, -10);
  double width = 0, height = 0;
  // The expected positions are derived from the extent the host reports, not from fixed numbers.
  branchs->GetExtent(width, height);
  vtapi::IViewPtr view = CurrentView(document);
  process_->SetPosWndViewObozn(branchs, view);
  vtapi::ILineSegmentsPtr lines = vtapi::IDrawingContainerPtr(view)->GetLineSegments();
  // The call marks the margins with lines of its own. The second lies 10 above the extent and the
  // third starts 5 beyond its width, which leaves room around the leader in the preview.
  ASSERT_EQ(lines->GetCount(), 3);
  EXPECT_EQ(vtapi::IDrawingObjectPtr(lines->GetItem(1))->GetStyle(), 6);
  EXPECT_DOUBLE_EQ(lines->GetItem(1)->GetY1(), height + 10);
  EXPECT_DOUBLE_EQ(lines->GetItem(2)->GetX1(), width + 5);
}

TEST_F(DrawingServicesTest, StandardPdfOpensOnTheDesktop) {
  Open(vtapi::vtDocumentDrawing);
  std::wstring standard = L"ГОСТ 5264-80";
  process_->OpenFileStandartPdf(standard);
  ASSERT_EQ(host().UrlsOpened().size(), 1u);
  const std::wstring url = host().UrlsOpened().front();
  EXPECT_EQ(url.substr(0, 7), L"file://");
  // The standard's name becomes the file name as it is, with its space and Cyrillic letters, and
  // only the extension is added.
  EXPECT_NE(url.find(L"/DataWeld/StandartPdf/ГОСТ 5264-80.pdf"), std::wstring::npos);
  EXPECT_TRUE(host().Messages().empty());

  // Now the desktop refuses the file, and the user gets one message instead of silence.
  host().SetDesktopOpensFiles(false);
  process_->OpenFileStandartPdf(standard);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31639)});
  host().SetDesktopOpensFiles(true);

  // Names with a path separator, a parent folder or a line break are turned down with a message
  // each and never reach the desktop.
  for (std::wstring refused : {L"../secret", L"a/b", L"..", L"x\ny"}) {
    host().ClearMessages();
    process_->OpenFileStandartPdf(refused);
    EXPECT_EQ(host().Messages().size(), 1u);
  }
  // Still only the very first call: neither the failed opening nor the four refused names added an
  // address.
  EXPECT_EQ(host().UrlsOpened().size(), 1u);
}

}  // namespace
}  // namespace seamline::test

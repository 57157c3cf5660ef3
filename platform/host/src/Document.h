#pragma once
// Documents of the emulated host: drawings and fragments (2D), parts and assemblies (3D),
// parts lists and text documents, with their views, selection and macro objects.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "Drawing.h"
#include "LibraryObject.h"

namespace veltra {
class Model3D;
class DocumentEditEvents;
}

namespace veltra {

class Document final : public HostObject<vtapi::IVeltraDocument, vtapi::IVeltraDocument2D,
                                         vtapi::IFragmentDocument, vtapi::IVeltraDocument3D,
                                         vtapi::IViewsAndLayersManager, vtapi::ISelectionManager,
                                         vtapi::IDocumentServices, vtapi::IParametricDocument, vtapi::IHighlight3D,
                                         vtapi::IUndo3D, vtapi::IDocumentParam> {
 public:
  // A 2D document gets the content of root (a document node), or a system view when root is empty.
  Document(Application& app, vtapi::DocumentTypeEnum type, std::wstring name, bool sketch, NodeRef root = {});
  ~Document() override;
  // Documents of every host in the process that are not yet destroyed.
  static int Alive();
  vtapi::IAPIObject* QueryInterface(vtapi::IAPIObjectIID id) override;

  // IVeltraDocument
  vtapi::DocumentTypeEnum GetDocumentType() override { return type_; }
  std::wstring GetPathName() override { return folder_; }
  std::wstring GetFileName() override { return name_; }
  bool Save() override;
  bool SaveAs(const std::wstring& fullFileName) override;
  bool Close(vtapi::vtDocumentCloseOptions options) override;
  bool Activate() override;
  vtapi::IDocumentFramePtr GetDocumentFrame() override;

  // IVeltraDocument2D
  vtapi::IViewsAndLayersManagerPtr GetViewsAndLayersManager() override;
  vtapi::ISelectionManagerPtr GetSelectionManager() override;
  vtapi::IMacroObjectPtr GetEditMacroObject() override { return editMacro_; }
  vtapi::IProcess2DPtr NewProcess(vtapi::vtProcess2DTypeEnum kind) override;
  vtapi::IMacroObjectPtr AddMacroObject() override;
  int32_t GetMacroObjectCount() override;
  vtapi::IMacroObjectPtr GetMacroObject(int32_t index) override;

  // IFragmentDocument
  bool IsSketch() override { return sketch_; }

  // IVeltraDocument3D
  vtapi::IPartPtr GetTopPart() override;
  vtapi::IVeltraAPIObjectPtr GetEditObject() override { return editObject_; }
  vtapi::IProcess3DPtr NewProcess(vtapi::vtProcess3DTypeEnum kind) override;
  void SetModeSwitch(bool on) override;
  bool DestroyObjectList(const std::vector<vtapi::IAPIObjectPtr>& objects) override;

  // IViewsAndLayersManager
  vtapi::IViewsPtr GetViews() override;

  // IDocumentParam: the comment lies in the document's "comment" record.
  std::wstring GetComment() override;
  void SetComment(const std::wstring& comment) override { pendingComment_ = comment; }
  bool Update() override;

  // IDocumentServices
  vtapi::IPropertyMngPtr GetPropertyMng() override { return properties_; }
  vtapi::IUserDataStoragePtr GetUserDataStorage() override { return storage_; }

  // IParametricDocument (DocumentParametric.cpp)
  std::vector<vtapi::IVariablePtr> GetVariables(int32_t which) override;
  bool RebuildDocument() override;

  // ISelectionManager
  int32_t GetCount() override { return static_cast<int32_t>(selection_.size()); }
  vtapi::IVeltraAPIObjectPtr GetItem(int32_t index) override;
  void Select(const vtapi::IVeltraAPIObjectPtr& object) override;
  void Clear() override { selection_.clear(); }

  void SetFolder(std::wstring folder) { folder_ = std::move(folder); }
  Application& HostApp() { return app_; }
  void SetEditMacro(vtapi::IMacroObjectPtr macro) { editMacro_ = std::move(macro); }
  void SetFrameAvailable(bool available) { frameAvailable_ = available; }
  // The 2D content (null for other kinds of documents) and the window's zoom.
  Drawing* GetDrawing() { return drawing_.get(); }
  FrameZoom& Zoom() { return zoom_; }
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void SetEditObject(vtapi::IVeltraAPIObjectPtr object) { editObject_ = std::move(object); }
  void RemoveTopPart() { topPart_ = nullptr; }
  // Sheets and linked files of a 2D document (DocumentSheets.cpp).
  std::vector<SheetSpec>& Sheets() { return sheets_; }
  std::vector<vtapi::ExternalFileInfo>& ExternalFiles() { return externalFiles_; }
  bool externalFilesAvailable = true;
  // A read-only document refuses to be saved.
  bool readOnly = false;
  // The file a model was opened from (its name is the model's own).
  std::wstring openedFile;
  // The lines of a text document, written to and read from its file.
  std::vector<std::wstring> textLines;
  bool Is2D() const;
  bool Is3D() const;
  std::string Describe();
  // The 3D model of a part or assembly document; null for other kinds.
  Model3D* Model() const { return model_; }
  // The object and window events of a 2D document (null for other kinds; DocumentEditEvents.cpp).
  DocumentEditEvents* EditEvents();

  // IHighlight3D, IUndo3D (DocumentSession3D.cpp)
  void Highlight(const vtapi::IModelObjectPtr& object, vtapi::vtChooseManagerTypeEnum colorSet) override;
  void Unhighlight(const vtapi::IModelObjectPtr& object) override;
  void UnhighlightAll() override { highlights_.clear(); }
  void UnhighlightColorSet(vtapi::vtChooseManagerTypeEnum colorSet) override;
  int32_t GetHighlightCount() override { return static_cast<int32_t>(highlights_.size()); }
  void RefreshWindow() override { ++windowRefreshes_; }
  void BeginUndoStep(bool record) override;
  void EndUndoStep() override;
  int32_t GetUndoCount() override { return static_cast<int32_t>(undoSteps_.size()); }
  bool Undo() override;
  void SetEditFeature(const vtapi::IModelObjectPtr& feature) override { editFeature_ = feature; }
  vtapi::IModelObjectPtr GetEditFeature() override { return editFeature_; }
  void SetCurrentLCSFlag(bool set) override { currentLCSFlag_ = set; }
  bool GetCurrentLCSFlag() override { return currentLCSFlag_; }
  struct Highlighted {
    vtapi::IModelObjectPtr object;
    vtapi::vtChooseManagerTypeEnum colorSet;
  };
  const std::vector<Highlighted>& Highlights() const { return highlights_; }
  int WindowRefreshes() const { return windowRefreshes_; }

 protected:
  bool Offers(vtapi::IAPIObjectIID id) const override;

 private:
  bool frameAvailable_ = true;
  std::vector<SheetSpec> sheets_{SheetSpec{}};
  std::vector<vtapi::ExternalFileInfo> externalFiles_;
  Application& app_;
  vtapi::DocumentTypeEnum type_;
  std::wstring name_;
  std::wstring folder_;
  bool sketch_;
  std::unique_ptr<Drawing> drawing_;
  vtapi::IAPIObjectPtr projections_;
  FrameZoom zoom_;
  bool visible_ = true;
  std::vector<vtapi::IVeltraAPIObjectPtr> selection_;
  vtapi::IMacroObjectPtr editMacro_;
  vtapi::IVeltraAPIObjectPtr editObject_;
  vtapi::IPartPtr topPart_;
  vtapi::IPropertyMngPtr properties_;
  vtapi::IUserDataStoragePtr storage_;
  vtapi::IModel3DPtr modelHolder_;
  Model3D* model_ = nullptr;
  std::vector<Highlighted> highlights_;
  int windowRefreshes_ = 0;
  std::vector<bool> undoScopes_;      // the open steps, whether each records
  std::string undoSnapshot_;          // the model when the outermost recording step began
  std::vector<std::string> undoSteps_;
  vtapi::IModelObjectPtr editFeature_;
  bool currentLCSFlag_ = true;
  vtapi::IDocument2DEventsSourcePtr editEvents_;
  std::optional<std::wstring> pendingComment_;  // set, not yet updated
};

const char* DocumentTypeName(vtapi::DocumentTypeEnum type);

// The sheets and linked files of a 2D document, reading and holding it (DocumentSheets.cpp).
vtapi::IAPIObjectPtr NewSheetsAndLinks(Document& document);

}  // namespace veltra

#pragma once
// Commits welding objects to the document: links the seams to their composite, files the
// composite in the welding folder, and writes back what the property pages changed.
#include <vector>

#include "vtapi/VtAPI.h"

class WeldingVisualEditor;
class WeldingVisualProcessDataManager;

namespace Controller {

// The seams become the composite's, in the given order, and the composite is updated; a new
// composite (isEdit false) also goes into the folder.
void create(const vtapi::IModelObjectPtr& composite, const std::vector<vtapi::IModelObjectPtr>& seams,
            const vtapi::IUserFolderPtr& folder, bool isEdit);
// The seam's model from the editor written back and its composite updated.
void editSingleObject(const vtapi::IModelObjectPtr& seam, const WeldingVisualEditor& editor);
// The composite's and its seams' models written back and the composite updated.
void editCompObject(WeldingVisualProcessDataManager& data);
// The object's user-parameter block rewritten as it is.
void createTmpObj(const vtapi::IModelObjectPtr& object);
void incParametersModified(const vtapi::IModelObjectPtr& seam);

}  // namespace Controller

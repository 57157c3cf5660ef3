#pragma once
// Host object properties of weld designations: writing, clearing and deleting them by the
// library settings, the designation's name texts, and the number reader of size texts.
#include <cstdint>
#include <string>

#include "vtapi/VtAPI.h"

class CDataMacro;
class CDrawOboznSvHovISO;
class CTextDopZnSvHov;
struct ParamLibCommand;
struct ParamMacroObozn;

using vtapi::NumericId;

// Writes the properties of the designation held by pCDataMacro onto objectPtr (a macro object
// of a drawing, or a 3D designation object). Without an object only the document's property
// descriptions are brought in line with the settings. Result: 0 all written; > 0 the id of the
// last property that could not be created or written (9 for the material); -1 the property
// library is missing or damaged; -2 the host cannot open it, or a document or object interface
// is missing.
int64_t CreatePropertyOboznWeld(const vtapi::IVeltraAPIObjectPtr& objectPtr, CDataMacro* pCDataMacro,
                                const vtapi::IVeltraDocumentPtr& kActivDoc, bool bOunlySysProp,
                                CDrawOboznSvHovISO* pCDrawISO, vtapi::ICancelableProgressBarPtr& barInd,
                                bool bUpdatePropName);

// Writes one property of a designation object; 0, or the id of the property that could not be
// written, -1 or -2 as CreatePropertyOboznWeld.
int64_t WritePropertyOboznWeld(const vtapi::IVeltraAPIObjectPtr& objectPtr, const vtapi::IVeltraDocumentPtr& kActivDoc,
                               NumericId uId, const vtapi::PropertyValue& propValue);

void SetValueProperty(const vtapi::IPropertyMngPtr& propMngLib, vtapi::IPropertyMngPtr& propMngDoc,
                      vtapi::IPropertyKeeperPtr& propKeeper, NumericId uId, const vtapi::PropertyValue& propValue,
                      int64_t& iIdError, bool bReadOnly);
void SetValueSysProperty(vtapi::IPropertyMngPtr& propMngDoc, vtapi::IPropertyKeeperPtr& propKeeper, NumericId uId,
                         const vtapi::PropertyValue& propValue, int64_t& iIdError);
void DeleteProperty(const vtapi::IPropertyMngPtr& propMngDoc, NumericId uId);
// True: delete the property from the document. False with *bClearValueProperty: keep it, but
// empty this object's value.
bool IsDelValueProperty(NumericId uId, int32_t iTypeObozn, ParamLibCommand* pstParamLib, bool* bClearValueProperty,
                        bool bUpdate3DAllValueProperty);
// True when uId is not among the first entries of the list up to its first 0.
bool IsValueProperty(NumericId uId, const NumericId* puIDProperty, int iCountProperty);
int GetIDStrMassMethodCalculate(int iMassMethod);

// The number in a size text, decimal comma accepted; of a pair a/b, false gives b and true a;
// of a single value false gives it and true 0; unreadable text gives 0.
double GetZnParam(std::wstring wstr, bool bToValue);

std::wstring GetNameOboznWeldProperty(int32_t iTypeObozn, CDataMacro* pvDataMacro, bool bSysPropName);
std::wstring GetNameOboznWeldDataMacro(int32_t iTypeObozn, CDataMacro* pvDataMacro, bool bFull, bool bSysPropNaim);
// Count, number and text joined: "3 №12 / T1".
std::wstring GetNameOboznStNoStWeld(std::wstring& wtext, int iCountHov, int iNumHov);
std::wstring GetNameOboznOtherProperty(std::wstring wsObozn);

// Property values of each type, and the empty value of a value's type (for a cleared property).
vtapi::PropertyValue IntValue(int64_t value);
vtapi::PropertyValue DoubleValue(double value);
vtapi::PropertyValue TextValue(std::wstring value);
vtapi::PropertyValue ClearedValue(const vtapi::PropertyValue& value);

// The property library "SysWeld/PropertyWeld.vpl" of the data root: 0 opened; -1 its file is
// missing or damaged (the user was told); -2 the host cannot open it.
int64_t OpenDesignationPropertyLibrary(vtapi::IPropertyMngPtr& library);
// The property keeper of a designation object: the macro's own in a drawing, that of the
// object's product data in a model; null when there is none.
vtapi::IPropertyKeeperPtr DesignationPropertyKeeper(const vtapi::IVeltraAPIObjectPtr& object,
                                                    const vtapi::IVeltraDocumentPtr& document,
                                                    const vtapi::IPropertyMngPtr& propMngDoc);
// The value of the material property: the material and where it was found, XML-escaped.
std::wstring DesignationMaterialXml(const ParamMacroObozn& record);
// The name of an identical-seams designation: "№" and the number, then with bFull the model's
// one-line text of signs and roughness.
std::wstring GetNameOboznOdinWeld(CTextDopZnSvHov* textDopZnSvHov, int iNumHov, bool bSpSimbol, bool bFull);

// Build tool: writes the example drawing of designations from its readable list.
//
//   seamline_designations <stage folder> <designations.list> <output.vcd>
//
// Each line of the list becomes a designation macro in the drawing's current view: its record
// in the version the line names, a leader with the shelf direction and the designation's text
// on the shelf, for ISO designations the reference line, and the object properties of weld
// designations. The drawing is saved by the emulated host in its own file format.
#include <QGuiApplication>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "BoundedTextCopy.h"
#include "CDataMacro.h"
#include "CDrawOboznSvHovISO.h"
#include "CSeamline.h"
#include "CTextOtherConnect.h"
#include "ParamLibCommand.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"
#include "veltra/Host.h"

namespace {

namespace fs = std::filesystem;

struct Line {
  std::wstring name;
  int32_t kind = 0;
  int version = 6;
  vtapi::vtShelfDirectionEnum shelf = vtapi::vtLSRight;
  std::map<std::wstring, std::wstring> fields;
};

std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
  std::vector<std::wstring> parts;
  std::wstringstream in(text);
  for (std::wstring part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

vtapi::vtShelfDirectionEnum Shelf(const std::wstring& name) {
  if (name == L"left") return vtapi::vtLSLeft;
  if (name == L"up") return vtapi::vtLSUp;
  if (name == L"down") return vtapi::vtLSDown;
  return vtapi::vtLSRight;
}

bool ParseLine(const std::wstring& text, Line& line) {
  const std::vector<std::wstring> parts = Split(text, L'|');
  if (parts.size() < 4) return false;
  line.name = parts[0];
  line.kind = stoiSL(parts[1]);
  line.version = stoiSL(parts[2]);
  line.shelf = Shelf(parts[3]);
  if (parts.size() < 5) return true;
  for (const std::wstring& field : Split(parts[4], L';')) {
    const size_t equal = field.find(L'=');
    if (equal == std::wstring::npos) continue;
    line.fields[field.substr(0, equal)] = field.substr(equal + 1);
  }
  return true;
}

template <size_t N>
void Put(wchar_t (&target)[N], const std::map<std::wstring, std::wstring>& fields, const wchar_t* key) {
  const auto found = fields.find(key);
  if (found != fields.end()) wcscpy_sSL(target, N, found->second.c_str());
}

int Number(const std::map<std::wstring, std::wstring>& fields, const wchar_t* key) {
  const auto found = fields.find(key);
  return found == fields.end() ? 0 : stoiSL(found->second);
}

template <typename Part>
void FillWeldPart(Part& part, const Line& line) {
  Put(part.wsTip, line.fields, L"tip");
  Put(part.wsSposob, line.fields, L"sposob");
  Put(part.wsParam, line.fields, L"param");
  Put(part.wsParamObor, line.fields, L"paramObor");
  Put(part.wsLhov, line.fields, L"lhov");
  Put(part.wsHag, line.fields, L"hag");
  Put(part.wsHerohUp, line.fields, L"heroh");
  part.iNumHov = Number(line.fields, L"num");
  part.lTypeParam = Number(line.fields, L"typeParam");
}

void FillRecord(ParamMacroObozn& record, const Line& line) {
  record.lTypeObozn = line.kind;
  record.lParamAll = Number(line.fields, L"paramAll");
  ParData& data = record.unOb;
  switch (line.kind) {
    case 0:
      FillWeldPart(data.stParGost, line);
      Put(data.stParGost.wsStandart, line.fields, L"standard");
      break;
    case 1:
      FillWeldPart(data.stParNoGost, line);
      Put(data.stParNoGost.wsText, line.fields, L"text");
      break;
    case 2:
      Put(data.stParOdHov.wsText, line.fields, L"text");
      Put(data.stParOdHov.wsLOdHov, line.fields, L"lodhov");
      data.stParOdHov.iNumHov = Number(line.fields, L"num");
      break;
    case 4:
    case 5:
      Put(data.stParISO.stPsh1Up.wsOsnRazmer, line.fields, L"iso");
      data.stParISO.stPsh1Up.iOsnZnak = Number(line.fields, L"symbol");
      data.stParISO.stPsh1Up.iSimvolUglHov = Number(line.fields, L"letter");
      break;
    default: break;
  }
}

// The text on the leader's shelf: the designation's own text form.
std::wstring ShelfText(CDataMacro& data, int32_t kind, CDrawOboznSvHovISO& drawer) {
  std::wstring text;
  if (kind == 2) return g_CSeamline->GetTextOdinHovList(data, true);
  data.GetStringFullOboznWeld(text, &drawer, true, true);
  return text;
}

// The designation's object properties, as the designation command writes them after saving
// it; other joints have properties of their own.
bool WriteProperties(const vtapi::IMacroObjectPtr& macro, CDataMacro& data, int32_t kind,
                     const vtapi::IVeltraDocumentPtr& document, CDrawOboznSvHovISO& drawer) {
  if (kind < 0) return true;
  vtapi::ICancelableProgressBarPtr noProgress;
  const int64_t result = CreatePropertyOboznWeld(macro, &data, document, false, &drawer, noProgress, false);
  if (result != 0) std::cerr << "property not written: " << result << "\n";
  return result == 0;
}

bool AddDesignation(const vtapi::IVeltraDocumentPtr& document, const vtapi::IDrawingContainerPtr& view,
                    const Line& line, double y) {
  vtapi::IMacroObjectPtr macro = view->GetMacroObjects()->Add(0);
  macro->SetName(line.name);
  macro->SetPlacement(20, y);
  vtapi::ILeaderPtr leader = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
  vtapi::IBaseLeaderPtr base = leader;
  base->GetBranchs()->SetX0(20);
  base->GetBranchs()->SetY0(y);
  base->GetBranchs()->AddBranch(10, y - 8);
  leader->SetShelfDirection(line.shelf);
  if (line.kind == 4 || line.kind == 5) {
    vtapi::IMacroObjectPtr inner = vtapi::IDrawingContainerPtr(macro)->GetMacroObjects()->Add(0);
    vtapi::ILineSegmentPtr reference =
        vtapi::IAnnotativeContainerPtr(inner)->AddAnnotativeObject(vtapi::vtDrAnnLineSeg);
    const bool left = line.shelf == vtapi::vtLSLeft;
    reference->SetX1(20);
    reference->SetY1(y);
    reference->SetX2(left ? 0 : 40);
    reference->SetY2(y);
  }
  TabParWeldAndOther block{};
  CDataMacro data(&block, CSeamline::GetIndexShelfDirection(line.shelf));
  FillRecord(*data.GetParData(), line);
  CDrawOboznSvHovISO drawer;
  leader->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(ShelfText(data, line.kind, drawer));
  data.SetSaveDocVersion(line.version);
  g_CSeamline->SetCommandId(line.kind == kTypeOboznOther ? 206 : 200);
  int text = 0;  // the record is written as it stands
  CTextOtherConnect other;  // an other joint's record carries its text model's part
  other.SetParam(data.GetParData()->unOb.stParOther);
  void* textSaved = line.kind == kTypeOboznOther ? static_cast<void*>(&other) : &text;
  const int32_t composition = line.fields.count(L"table") ? Number(line.fields, L"table") : -1;
  return data.SaveMacroObozn2D(macro, textSaved, line.kind, 0, composition, 1, nullptr) &&
         WriteProperties(macro, data, line.kind, document, drawer);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: seamline_designations <stage> <designations.list> <output.vcd>\n";
    return 2;
  }
  QGuiApplication application(argc, argv);
  veltra::Host host(veltra::HostPaths::FromStage(argv[1]));
  // The loaded library gives the texts and the data folder; the settings are the defaults.
  host.RegisterStandardLibraries();
  if (!host.LoadLibrary(fs::path(argv[1]) / "Libs" / "Seamline" / "libSeamline.vlb")) {
    std::cerr << "cannot load the drawing library\n";
    return 1;
  }
  g_VeltraApp = &host.Api();
  CSeamline seamline;
  g_CSeamline = &seamline;
  InitParamLibCommand(&seamline.GetParLib(), 0, false);
  seamline.SetLoadParamLib(true);
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << argv[2] << "\n";
    return 1;
  }
  vtapi::IVeltraDocumentPtr document = host.CreateDocument(vtapi::vtDocumentDrawing, L"Обозначения");
  seamline.InitParamSeamline();
  vtapi::IVeltraDocument2DPtr document2D = document;
  vtapi::IDrawingContainerPtr view = document2D->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  double y = 200;
  bool ok = true;
  for (std::string text; std::getline(in, text);) {
    if (text.empty() || text[0] == '#') continue;
    Line line;
    if (!ParseLine(FromUtf8(text), line) || !AddDesignation(document, view, line, y)) {
      std::cerr << "cannot write the designation: " << text << "\n";
      ok = false;
    }
    y -= 18;
  }
  fs::create_directories(fs::path(argv[3]).parent_path());
  for (const auto& message : host.Messages()) std::cerr << ToUtf8(message.text) << "\n";
  ok = ok && host.SaveDocument(document, argv[3]);
  g_CSeamline = nullptr;
  g_VeltraApp = nullptr;
  if (!ok) std::cerr << "designations not written\n";
  return ok ? 0 : 1;
}

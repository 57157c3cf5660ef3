#pragma once
// The drawing library's code in an emulated host, for benchmarks: a temporary installation
// (with a copy of the shipped data when a data folder is given, the build stage's resources and
// styles linked), the library's resources and its application object, and an active drawing.
// All of it goes with the object.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "CSeamline.h"
#include "ParamLibCommand.h"
#include "SLHelpers.h"
#include "SLResources.h"
#include "veltra/Host.h"

class BenchHost {
 public:
  explicit BenchHost(const char* prefix, const char* data = nullptr) {
    namespace fs = std::filesystem;
    std::random_device random;
    stage_ = fs::temp_directory_path() / (prefix + std::to_string(random()));
    const fs::path library = stage_ / "Libs" / "Seamline" / "libSeamline.vlb";
    fs::create_directories(library.parent_path());
    std::ofstream(library).put('\0');
    if (data) fs::copy(data, stage_ / "Libs" / "Seamline" / "DataWeld", fs::copy_options::recursive);
    for (const char* shared : {"Resources", "Styles"})
      fs::create_directory_symlink(fs::path(SEAMLINE_BENCH_STAGE) / shared, stage_ / shared);
    host_ = std::make_unique<veltra::Host>(veltra::HostPaths::FromStage(stage_));
    host_->RegisterStandardLibraries();
    g_VeltraApp = &host_->Api();
    g_VeltraApp->GetLibraryManager()->GetProceduresLibraries()->Add(library.wstring(), L"");
    LoadResources();
    seamline_ = std::make_unique<CSeamline>();
    g_CSeamline = seamline_.get();
    drawing_ = host_->CreateDocument(vtapi::vtDocumentDrawing);
  }
  ~BenchHost() {
    drawing_ = nullptr;
    g_CSeamline = nullptr;
    seamline_.reset();
    FreeResources();
    g_VeltraApp = nullptr;
    host_.reset();
    std::error_code error;
    std::filesystem::remove_all(stage_, error);
  }
  BenchHost(const BenchHost&) = delete;
  BenchHost& operator=(const BenchHost&) = delete;

  veltra::Host& Host() { return *host_; }
  CSeamline& App() { return *seamline_; }
  // The library's settings as a library without a settings file takes them, in force.
  ParamLibCommand& StartWithDefaultSettings() {
    InitParamLibCommand(&seamline_->GetParLib(), 0, false);
    seamline_->SetLoadParamLib(true);
    seamline_->InitParamSeamline();
    return seamline_->GetParLib();
  }
  const vtapi::IVeltraDocumentPtr& Drawing() const { return drawing_; }

 private:
  std::filesystem::path stage_;
  std::unique_ptr<veltra::Host> host_;
  std::unique_ptr<CSeamline> seamline_;
  vtapi::IVeltraDocumentPtr drawing_;
};

#pragma once
// An emulated host for the benchmarks of the drawing library's code: a temporary installation
// with a placeholder library file (and, when given, a copy of the shipped data), the library's
// resources loaded and an application object, removed again at the end.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "CSeamline.h"
#include "SLHelpers.h"
#include "SLResources.h"
#include "veltra/Host.h"

class BenchHost {
 public:
  explicit BenchHost(const char* name, const std::filesystem::path& data = {}) {
    namespace fs = std::filesystem;
    std::random_device random;
    stage_ = fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(random()));
    const fs::path library = stage_ / "Libs" / "Seamline" / "libSeamline.vlb";
    fs::create_directories(library.parent_path());
    std::ofstream(library).put('\0');
    if (!data.empty()) fs::copy(data, stage_ / "Libs" / "Seamline" / "DataWeld", fs::copy_options::recursive);
    host_ = std::make_unique<veltra::Host>(veltra::HostPaths::FromStage(stage_));
    host_->RegisterStandardLibraries();
    g_VeltraApp = &host_->Api();
    g_VeltraApp->GetLibraryManager()->GetProceduresLibraries()->Add(library.wstring(), L"");
    LoadResources();
    seamline_ = std::make_unique<CSeamline>();
    g_CSeamline = seamline_.get();
  }
  ~BenchHost() {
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
  CSeamline& Application() { return *seamline_; }

 private:
  std::filesystem::path stage_;
  std::unique_ptr<veltra::Host> host_;
  std::unique_ptr<CSeamline> seamline_;
};

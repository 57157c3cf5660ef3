#pragma once
// The 3D library's code in an emulated host, for benchmarks: a host on a temporary installation
// (or on an installation that stays, such as the build's stage), made the application the
// library's helpers reach, and the document the benchmark works in. All of it goes with the object.
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "hlp22/VeltraAppl.h"
#include "veltra/Host.h"

class BenchHost3D {
 public:
  // A host on a temporary installation named after the prefix, removed with the object.
  explicit BenchHost3D(const char* prefix) : BenchHost3D(TemporaryStage(prefix), true) {}
  // The same with a new document of that kind and name.
  BenchHost3D(const char* prefix, vtapi::DocumentTypeEnum kind, const std::wstring& name) : BenchHost3D(prefix) {
    document_ = host_->CreateDocument(kind, name);
  }
  // A host on an installation that is left as it is.
  static BenchHost3D OnStage(const std::filesystem::path& stage) { return BenchHost3D(stage, false); }
  ~BenchHost3D() {
    document_ = nullptr;
    VeltraAppl::SetVeltra(nullptr);
    host_.reset();
    if (!temporary_) return;
    std::error_code error;
    std::filesystem::remove_all(stage_, error);
  }
  BenchHost3D(const BenchHost3D&) = delete;
  BenchHost3D& operator=(const BenchHost3D&) = delete;

  veltra::Host& Host() { return *host_; }
  const std::filesystem::path& Stage() const { return stage_; }
  const vtapi::IVeltraDocumentPtr& Document() const { return document_; }
  vtapi::IVeltraDocument3DPtr Document3D() const { return vtapi::IVeltraDocument3DPtr(document_); }
  vtapi::IPartPtr Top() const { return Document3D()->GetTopPart(); }

  // Closes the document there is and makes a new one of that kind and name.
  const vtapi::IVeltraDocumentPtr& NewDocument(vtapi::DocumentTypeEnum kind, const std::wstring& name) {
    CloseDocument();
    document_ = host_->CreateDocument(kind, name);
    return document_;
  }
  // Opens a model file as the document; false with the host's message in error.
  bool OpenModel(const std::filesystem::path& file, std::wstring& error) {
    CloseDocument();
    document_ = host_->OpenModel(file, error);
    return static_cast<bool>(document_);
  }

 private:
  BenchHost3D(std::filesystem::path stage, bool temporary) : stage_(std::move(stage)), temporary_(temporary) {
    std::filesystem::create_directories(stage_);
    host_ = std::make_unique<veltra::Host>(veltra::HostPaths::FromStage(stage_));
    VeltraAppl::SetVeltra(&host_->Api());
  }
  static std::filesystem::path TemporaryStage(const char* prefix) {
    std::random_device random;
    return std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
  }
  void CloseDocument() {
    if (document_) host_->CloseDocument(document_);
    document_ = nullptr;
  }

  std::filesystem::path stage_;
  bool temporary_;
  std::unique_ptr<veltra::Host> host_;
  vtapi::IVeltraDocumentPtr document_;
};

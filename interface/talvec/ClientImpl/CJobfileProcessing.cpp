#include "talvec/ClientImpl/CJobfileProcessing.h"

#include <utility>

#include "talvec/ClientImpl/EntryFrame.h"
#include "talvec/OfferedEntries.h"

namespace Talvec::Binding::ClientImpl {
namespace {

template <typename Stream>
int32_t SetStream(talvec_handle* handle, talvec_handle* stream,
                  void (CJobfileProcessing::*setter)(std::shared_ptr<Stream>)) {
  return Guarded([&] {
    RequireNonNull(handle, stream);
    auto wrapper = WrapAndAcquire<Stream>(*stream);
    (As<CJobfileProcessing>(handle).*setter)(std::move(wrapper));
  });
}

int32_t talvec_jobfileprocessing_setprogressoutputstream(talvec_handle* handle,
                                                         talvec_handle* stream) {
  return SetStream(handle, stream, &CJobfileProcessing::SetProgressOutputStream);
}

int32_t talvec_jobfileprocessing_setmessageoutputstream(talvec_handle* handle,
                                                        talvec_handle* stream) {
  return SetStream(handle, stream, &CJobfileProcessing::SetMessageOutputStream);
}

int32_t talvec_jobfileprocessing_settoolpathoutputstream(talvec_handle* handle,
                                                         talvec_handle* stream) {
  return SetStream(handle, stream, &CJobfileProcessing::SetToolpathOutputStream);
}

int32_t talvec_jobfileprocessing_processjob(talvec_handle* handle, const char* jobFilePath) {
  return Guarded([&] {
    RequireNonNull(jobFilePath);
    As<CJobfileProcessing>(handle).ProcessJob(jobFilePath);
  });
}

}  // namespace

int32_t talvec_jobfileprocessing_symbollookup(const char* name, void** entry) {
  static const NamedEntry kEntries[] = {
      {"talvec_jobfileprocessing_setprogressoutputstream",
       talvec_jobfileprocessing_setprogressoutputstream},
      {"talvec_jobfileprocessing_setmessageoutputstream",
       talvec_jobfileprocessing_setmessageoutputstream},
      {"talvec_jobfileprocessing_settoolpathoutputstream",
       talvec_jobfileprocessing_settoolpathoutputstream},
      {"talvec_jobfileprocessing_processjob", talvec_jobfileprocessing_processjob},
  };
  return LookUp(kEntries, name, entry, talvec_base_symbollookup);
}

talvec_symbollookupmethod CJobfileProcessing::GetSymbolLookupMethod() {
  return talvec_jobfileprocessing_symbollookup;
}

}  // namespace Talvec::Binding::ClientImpl

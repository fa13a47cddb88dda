// kxFileSystem: unique and temporary file names.

#include <kxmisc/files/file_system.h>

#include <kxmisc/core/number_to_text.h>
#include <kxmisc/files/normalized.h>
#include <kxmisc/platform/file_actions.h>
#include <kxmisc/platform/links.h>
#include <kxmisc/platform/native_path.h>
#include <kxmisc/platform/process.h>

#include <omp.h>
#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace misc {
namespace {

long long local_milliseconds_since_1400() {
    using boost::posix_time::microsec_clock;
    const boost::posix_time::ptime start(boost::gregorian::date(1400, 1, 1));
    return (microsec_clock::local_time() - start).total_milliseconds();
}

bool is_free(const kxstring& name) {
    // The link comes first: `FolderExists` throws for one that cannot be followed.
    return !platform::is_link(name) && !kxFileSystem::FileExists(name) &&
           !kxFileSystem::FolderExists(name);
}

/// The first name that `accept` takes: the plain one, or else one with the counter 0, 1, 2, ...
kxstring first_name(const kxstring& folder, const kxstring& extension, const kxstring& prefix,
                    bool (*accept)(const kxstring& name)) {
    const kxstring stem = detail::as_folder(folder, platform::kPathsIgnoreCase) + prefix +
                          to_string(local_milliseconds_since_1400()) + L"_" +
                          to_string(platform::process_id()) + L"_" +
                          to_string(platform::thread_id()) + L"_" + to_string(omp_get_thread_num());
    const kxstring ending =
        extension.empty() || extension.front() == L'.' ? extension : L"." + extension;
    kxstring name = stem + ending;
    for (std::uint32_t counter = 0; !accept(name); ++counter) {
        name = stem + to_string(counter) + ending;
    }
    return name;
}

}  // namespace

kxstring kxFileSystem::GetUniqueFileName(const kxstring& folder, const kxstring& extension,
                                         const kxstring& prefix) {
    return first_name(folder, extension, prefix, is_free);
}

kxstring kxFileSystem::CreateUniqueFile(const kxstring& folder, const kxstring& extension,
                                        const kxstring& prefix) {
    return first_name(folder, extension, prefix, [](const kxstring& name) {
        return is_free(name) && platform::create_new_file(name) != platform::Creation::nameTaken;
    });
}

kxstring kxFileSystem::GetUniqueTempFileName() {
    return GetUniqueTempFileName({});
}

kxstring kxFileSystem::GetUniqueTempFileName(const kxstring& extension) {
    return GetUniqueFileName(GetTempFolder(false), extension, {});
}

kxstring kxFileSystem::CreateTempFile() {
    return CreateTempFile({});
}

kxstring kxFileSystem::CreateTempFile(const kxstring& extension) {
    return CreateUniqueFile(GetTempFolder(false), extension, {});
}

}  // namespace misc

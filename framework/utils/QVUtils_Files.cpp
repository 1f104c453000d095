#include "framework/utils/QVUtils.h"

#include "engine/storage/Files.h"

#include <cstdio>

namespace vellora {

namespace {

constexpr size_t kNotFound = std::string::npos;

} // namespace

std::string QVUtils::getWritableFolderPath(Text sub) {
    std::string path = Files::instance().getWritableFolder();
    if (sub.empty())
        return path;
    path += sub.ends_with('/') ? sub : sub + '/';
    Files::instance().createFolder(path);
    return path;
}

bool QVUtils::fileExists(Text path) {
    return Files::instance().exists(path);
}

int QVUtils::deleteFile(Text path) {
    return std::remove(path.c_str());
}

bool QVUtils::copyFile(Text from, Text to) {
    const Files& files = Files::instance();
    const std::optional<std::string> bytes = files.read(from);
    return bytes && (files.fullPath(from) == to || files.write(to, *bytes));
}

std::vector<std::string> QVUtils::createFileList(Text prefix, int count, int first, int digits) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(createFileName(prefix, first + i, digits));
    return names;
}

std::string QVUtils::createFileName(Text prefix, int n, int digits, Text suffix) {
    return stringAddInt(prefix, n, digits) + suffix;
}

std::string QVUtils::createFileNameSuffix(Text prefix, int a, int b, int digits) {
    return createFileName(stringAddInt(prefix, a, digits) + '-', b, digits);
}

std::string QVUtils::removeFileSuffix(Text path, Text suffix) {
    const size_t start = path.rfind(suffix);
    const size_t dot = path.rfind('.');
    if (start == kNotFound || dot == kNotFound || path.find('/', start + 1) != kNotFound)
        return path;
    return path.substr(0, start) + (dot < start ? "" : path.substr(dot));
}

std::string QVUtils::addFileSuffix(Text path, Text base, Text added) {
    std::string result = removeFileSuffix(path, base);
    if (const size_t dot = result.rfind('.'); dot != kNotFound)
        result.insert(dot, base + added);
    return result;
}

std::string QVUtils::addFileSuffix(Text path, Text base, int n) {
    return addFileSuffix(path, base, std::to_string(n));
}

std::string QVUtils::getFilePath(Text path) {
    return Files::folderOf(path);
}

std::string QVUtils::getFileName(Text path) {
    return path.substr(getFilePath(path).size());
}

int QVUtils::getFileNameNo(Text path) {
    if (path.find('/') == kNotFound || path.find('.') == kNotFound)
        return -1;
    return parseInt(getFileName(path));
}

} // namespace vellora

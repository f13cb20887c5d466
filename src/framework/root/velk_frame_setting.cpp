/*
 * Enters a window's declaration in the dictionary, with the class name standing in for an empty
 * key or an empty asset path.
 */
#include "framework/root/velk_frame_setting.h"

namespace VelkFrame {

void VelkFrameSetting::RegisterWindow(std::string_view className, const UIWindowDataAttribute& declared) {
    const auto orClassName = [className](std::string_view name) { return name.empty() ? className : name; };
    UIWindowDataDic.insert(orClassName(declared.windowKey),
                           {declared.isCache, std::string(orClassName(declared.assetPath)), declared.layerNum});
}

}  // namespace VelkFrame

#include "game/server/apis/ProvidedApi.h"

namespace Selvora::VxModule::Network::Apis {

// Members are made in declaration order, which is the table's.
ProvidedApi::ProvidedApi(std::shared_ptr<const MethodBase::HeaderDictionary> header, const std::string& sitePath,
                         const std::shared_ptr<http::IHttpClient>& client)
    : avatar_(header, sitePath, client),
      ad_(header, sitePath, client),
      club_(header, sitePath, client),
      episode_(header, sitePath, client),
      item_(header, sitePath, client),
      master_(header, sitePath, client),
      message_(header, sitePath, client),
      puzzleGame_(header, sitePath, client),
      staff_(header, sitePath, client),
      tapGame_(header, sitePath, client),
      tutorial_(header, sitePath, client),
      user_(header, sitePath, client),
      work_(header, sitePath, client),
      mission_(header, sitePath, client),
      purchase_(header, sitePath, client),
      gacha_(header, sitePath, client),
      exchange_(header, sitePath, client),
      dress_(header, sitePath, client) {}

}  // namespace Selvora::VxModule::Network::Apis

#pragma once

namespace tredlix {

// What the window does when an exchange fails; the exchange itself only reports it.
class ExchangeFailureHandler {
 public:
  virtual ~ExchangeFailureHandler() = default;
  // Tells the user that the device did not answer.
  virtual void ShowCommunicationError() = 0;
  virtual void CloseSettingForms() = 0;
};

}  // namespace tredlix

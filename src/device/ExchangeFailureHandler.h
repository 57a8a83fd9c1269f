#pragma once

namespace tredlix {

// What the window does when an exchange fails; the exchange itself only reports it.
class ExchangeFailureHandler {
 public:
  virtual ~ExchangeFailureHandler() = default;
  // Shows CommunicationErrorMessage (only called when the caller asked for the message).
  virtual void ShowCommunicationError() = 0;
  virtual void CloseSettingForms() = 0;
};

}  // namespace tredlix

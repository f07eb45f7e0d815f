#pragma once

// Refers to a process-wide service without owning it.
template <typename Service>
class pvServiceHandle {
 public:
  explicit pvServiceHandle(const Service* service) : service_(service) {}

  const Service* get() const { return service_; }
  const Service* operator->() const { return service_; }

 private:
  const Service* service_;
};
